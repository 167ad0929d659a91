// The settings dialog: three switches (music, sound effects, vibration) that flip their
// stored setting at once and apply it, and the shrink-out that closes the overlay when the
// close button or the dimmed area around the dialog is tapped.
#pragma once

#include <string>

#include "engine/core/handle.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer_click_handler.h"

namespace inkwall {

// On the overlay object; the overlay's first child is the dialog box.
class Setting : public engine::PointerClickHandler {
 public:
  engine::Handle<engine::Image> musicImg;
  engine::Handle<engine::Image> soundImg;
  engine::Handle<engine::Image> vibrateImg;
  std::string onSpr;
  std::string offSpr;

  // Applies the stored settings (storing 1 for any that is absent) and shows the switches.
  void Awake() override;

  void MusicClick();
  void SoundClick();
  void VibrateClick();
  // The close button: the dialog shrinks away, then the overlay hides.
  void Exits();
  // A tap on the overlay clicks; on the dimmed area itself it also closes the dialog.
  void OnPointerClick(engine::Object& target) override;

 private:
  void ShowSwitch(const engine::Handle<engine::Image>& image, bool on) const;
};

}  // namespace inkwall
