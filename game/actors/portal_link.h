// Carried by a portal beside its Teleport: a row of chevrons from the portal to its exit,
// so that the player sees that the two belong together and which way things go. It only
// draws: the marks have no body.
#pragma once

#include "engine/content/template_ref.h"
#include "engine/core/component.h"

namespace inkwall {

class PortalLink : public engine::Component {
 public:
  engine::TemplateRef mark;
  float spacing = 0.6f;
  // How far from the middles of the portal and the exit the row stops, in world units: it
  // runs between their pictures.
  float clearance = 0.6f;

  void Start() override;
};

}  // namespace inkwall
