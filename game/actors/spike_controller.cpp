/*
 * Leaves the whole fall to DropOnDrawComplete, armed on waking.
 */
#include "game/actors/spike_controller.h"

#include "game/actors/drop_on_draw_complete.h"

namespace inkwall {

void SpikeController::Awake() { DropOnDrawComplete(*this, lvController); }

}  // namespace inkwall
