/*
 * Ties the names that level content uses to component types and their members, so a string changed
 * here no longer matches content written with the old one. The two shuttles share a helper, as
 * they differ only in type and trip method.
 */
#include "game/actors/prop_components.h"

#include "engine/registry/engine_fields.h"
#include "game/actors/auto_release_fx.h"
#include "game/actors/box_controller.h"
#include "game/actors/portal_link.h"
#include "game/actors/shuttle.h"
#include "game/actors/shuttle_track.h"
#include "game/core/level_context.h"

namespace inkwall {
namespace {

// The fields are Shuttle's own and resolve through either subclass; the trip method is declared in
// each subclass, so it is passed in.
template <class S>
void AddShuttle(engine::ComponentRegistry& registry, std::string name, void (S::*trip)(),
                std::string tripName) {
  registry.Add<S>(std::move(name))
      .Field("lvController", &S::lvController)
      .Required()
      .Field("endValue", &S::endValue)
      .Field("time", &S::time)
      .Field("loop", &S::loop)
      .Method(std::move(tripName), trip);
}

}  // namespace

void RegisterPropComponents(engine::ComponentRegistry& registry) {
  AddShuttle<MoveX>(registry, "MoveX", &MoveX::MoveXLoop, "MoveXLoop");
  AddShuttle<MoveY>(registry, "MoveY", &MoveY::MoveYLoop, "MoveYLoop");
  registry.Add<BoxController>("BoxController").Field("lvController", &BoxController::lvController).Required();
  registry.Add<AutoReleaseFX>("AutoReleaseFX");
  // Neither template is required: ShuttleTrack tests dot and end separately and leaves out the one
  // not set.
  registry.Add<ShuttleTrack>("ShuttleTrack")
      .Field("dot", &ShuttleTrack::dot)
      .Field("end", &ShuttleTrack::end)
      .Field("spacing", &ShuttleTrack::spacing);
  registry.Add<PortalLink>("PortalLink")
      .Field("mark", &PortalLink::mark)
      .Field("spacing", &PortalLink::spacing)
      .Field("clearance", &PortalLink::clearance);
}

}  // namespace inkwall
