// Carried by a shuttling platform beside its MoveX or MoveY: lays a dotted track over the
// whole way the platform will sweep, with a stop at each end, so that the player sees where
// it goes before it moves. It only draws: the marks have no body.
#pragma once

#include "engine/content/template_ref.h"
#include "engine/core/component.h"

namespace inkwall {

class ShuttleTrack : public engine::Component {
 public:
  // The track's dots and its two end stops (drawn across a track along x, turned with it).
  engine::TemplateRef dot;
  engine::TemplateRef end;
  float spacing = 0.4f;

  // Where the level has put the platform, before the stroke sets it going.
  void Start() override;
};

}  // namespace inkwall
