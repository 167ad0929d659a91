// The skin shop's panel over the home screen. It opens with a pop-in and closes with a
// shrink, showing the home screen's dog again; its skins are still to come.
#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"

namespace inkwall {

class ShopManager : public engine::Component {
 public:
  // The panel body that scales in and out.
  engine::Handle<engine::Object> content;

  // Each time the panel is shown: its body pops in from nothing.
  void OnEnable() override;
  // The close button: the body shrinks away, the panel hides and the dog shows again.
  void HideShopClick();
};

}  // namespace inkwall
