/*
 * Fills one level tile from the values the level-select screen passes to Init, which may be called
 * again with another level whenever a page is shown. The tile pulls its preview through its owner,
 * and Update keeps asking while the placeholder is showing.
 */
#include "game/progress/level_button.h"

#include "engine/ui/button.h"
#include "game/audio/sound_controller.h"
#include "game/core/screen_navigation.h"
#include "game/progress/level_select.h"

namespace inkwall {

void LevelButton::Init(LevelSelect& owner, int index, bool isUnlock, int star) {
  level = index;
  levelSelect = owner.HandleOf<LevelSelect>();
  unlocked_ = isUnlock;
  object().name = "Level " + std::to_string(index + 1);
  if (levelNumTxt) levelNumTxt->text = "LV" + std::to_string(index + 1);
  // Needs `level` and `levelSelect` set above, since SetupStar uses both to fetch the preview.
  SetupStar(star);
  if (auto* button = GetComponent<engine::Button>()) button->interactable = isUnlock;
  if (avatar) avatar->sprite = isUnlock ? unLockLvImg : lockLvImg;
}

void LevelButton::SetupStar(int star) {
  for (size_t k = 0; k < stars.size(); ++k) {
    engine::Object* slot = stars[k].get();
    if (!slot) continue;
    if (auto* frame = slot->GetComponent<engine::Image>()) frame->sprite = star < 0 ? lockStar : openStar;
    // With star = 2, slots 0 and 1 show their filled child and slot 2 only its open frame; -1
    // hides them all.
    if (slot->transform().childCount() > 0)
      slot->transform().GetChild(0).object().SetActive(star >= 0 && static_cast<int>(k) < star);
  }
  if (!prevewImg) return;
  prevewImg->object().SetActive(star >= 0);
  if (star >= 0 && levelSelect) prevewImg->sprite = levelSelect->GetSprite(level);
}

void LevelButton::SelectedLevel() {
  if (SoundController* sound = SoundController::Instance()) sound->SoundButtonClick();
  if (ScreenNavigation* navigation = ScreenNavigation::Instance()) navigation->LevelSelected(level);
}

void LevelButton::Update() {
  // Once GetSprite returns a real picture, the sprite no longer equals previewPending and the
  // polling stops.
  if (!unlocked_ || !prevewImg || !levelSelect || prevewImg->sprite != levelSelect->previewPending) return;
  prevewImg->sprite = levelSelect->GetSprite(level);
}

}  // namespace inkwall
