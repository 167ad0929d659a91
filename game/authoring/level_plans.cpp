/*
 * Decides what each place in the level list is made from. Places before kFirstPlanned take their
 * plans from a table written by place; the later ones are dealt plans from a tiered table by a
 * fixed rule with no chance in it, so a place has the same plan on every run. KeptByHand tells
 * which places are left alone and is to be asked before PlanAt, which gives a place's own plan;
 * PlansFor adds the substitutes behind it. Both point into static tables that are built on first
 * use and not changed afterwards.
 */
#include "game/authoring/level_plans.h"

#include <algorithm>
#include <optional>

namespace inkwall {
namespace {

using F = Footing;
using H = Hives;
using T = Threat;
using S = Stroke;

// Whatever a row leaves out is count 1, no threats, a plain stroke and all three switches off. The
// arguments go by position, so a row that sets a late one has to spell out those before it:
// S::plain, false, false, true sets twin alone, and S::plain, true, true sets walking and wide.
// Swapped switches would still compile.
LevelPlan P(const char* idea, F footing, H hives, int count = 1, std::vector<T> threats = {},
            S stroke = S::plain, bool walking = false, bool wide = false, bool twin = false) {
  return LevelPlan{idea, footing, hives, count, std::move(threats), stroke, walking, wide, twin};
}

// A breather (an easier level between harder ones) comes every this many places, from the
// first.
constexpr int kBreatherEvery = 4;
// Two or three mechanics together from this place on, in this share of the places that are no
// breather.
constexpr int kCombinedFrom = 60;

// The tier each place asks for: the terrain alone on a breather, then one mechanic and two or
// three in turn, more of these as the list goes on.
int TierAsked(int index) {
  // The rhythm counts from the first planned place, while the change at kCombinedFrom goes by the
  // index in the whole list.
  const int k = index - kFirstPlanned;
  // The last of each four places: k = 3, 7, 11 and so on. It is tested first because some of
  // these, such as k = 3 and 15, are also multiples of three and would get tier 2 from the last
  // rule.
  if (k % kBreatherEvery == kBreatherEvery - 1) return 1;
  // Even k asks for terrain alone and odd k for one mechanic, but breathers take every second odd
  // k. So k = 0 to 7 gives 1, 2, 1, 1, 1, 2, 1, 1 while the index stays below kCombinedFrom, and
  // tier 3 is not asked for yet.
  if (index < kCombinedFrom) return k % 2 == 0 ? 1 : 2;
  // Steps of 4 and 3 together repeat every 12 places. For k = 24 to 35 the tiers are 2, 3, 3, 1,
  // 3, 3, 2, 1, 3, 2, 3, 1: six places of tier 3, three of tier 2 and three breathers.
  return k % 3 == 0 ? 2 : 3;
}

// Which plan each place gets: the least used of its tier (the first in the table among
// equals), or of the tier nearest it with a plan left.
std::vector<size_t> Assign() {
  const std::vector<TieredPlan>& plans = Plans();
  // How often each row of Plans() has been dealt. The counts run on from place to place, so a
  // place's plan depends on all the places before it, and a change early in the list can shift the
  // later ones.
  std::vector<int> uses(plans.size(), 0);
  std::vector<size_t> at;
  // Adds one entry a place in list order, so entry 0 belongs to kFirstPlanned; PlanAt relies on
  // that offset.
  for (int index = kFirstPlanned; index <= kLastPlanned; ++index) {
    const int asked = TierAsked(index);
    std::optional<size_t> best;
    // Widens the search by a tier each way and stops at the first distance that yields a plan; 2
    // is enough to get from tier 1 to tier 3. At distance 0 both tiers are the asked one and the
    // second pass changes nothing. At distance 1 a tier 2 place weighs tiers 1 and 3 together, and
    // tier 1 wins a tie because it is scanned first.
    for (int distance = 0; distance <= 2 && !best; ++distance)
      for (int tier : {asked - distance, asked + distance})
        for (size_t p = 0; p < plans.size(); ++p) {
          // A plan that has had kUsesAPlan places drops out, which is what sends a place to
          // another tier.
          if (plans[p].tier != tier || uses[p] >= kUsesAPlan) continue;
          // The strict comparison keeps the earliest row among equals, so a tier's plans are dealt
          // in table order, each once before one comes round again.
          if (!best || uses[p] < uses[*best]) best = p;
        }
    // Once every plan is used up, row 0 stands in, past its kUsesAPlan uses, so that each place
    // still has an entry and the offsets hold.
    at.push_back(best.value_or(0));
    ++uses[at.back()];
  }
  return at;
}

}  // namespace

// The tier is written by hand, not worked out from the plan, so the two have to be changed
// together: rows of tier 1 name no threat and keep the plain stroke. Row order matters too, as
// Assign breaks ties by it and PlansFor takes substitutes from the rows that follow. Moving or
// inserting a row can therefore give other plans to many places.
const std::vector<TieredPlan>& Plans() {
  // Each plan keeps a dome about the dog from winning: two dogs too far apart for one, a dog up
  // on a narrow footing with the bees below it, a dog that moves once the stroke is drawn, a
  // stroke the level moves or takes away, or a zone where no stroke may start.
  static const std::vector<TieredPlan> plans{
      {1, P("two pits side by side, a dog in each", F::pit, H::above, 1, {}, S::plain, false, false, true)},
      {1, P("two roofs, a dog under each", F::overhang, H::above, 1, {}, S::plain, false, false, true)},
      {1, P("a dog on a tall pillar, the bees below", F::pillar, H::below, 2)},
      {1, P("a dog on a high ledge, the bees below", F::ledge, H::below)},
      {1, P("two pillars, a dog on each", F::pillar, H::anywhere, 1, {}, S::plain, false, false, true)},
      {1, P("a hive in a niche, a dog each side", F::open, H::niche, 1, {}, S::plain, false, false, true)},
      {1, P("a dog high and a dog low", F::twoLevels, H::anywhere)},
      {1, P("two dogs apart", F::twoDogs, H::above)},
      {1, P("two caves with skylights", F::cave, H::above, 1, {}, S::plain, false, false, true)},
      {1, P("a shelf from each wall, a dog on each", F::tunnel, H::anywhere, 1, {}, S::plain, false, false,
            true)},
      {1, P("a ledge from each wall, the bees between", F::ledge, H::below, 1, {}, S::plain, false, false,
            true)},
      {1, P("a dog on the steps, the bees below", F::steps, H::below)},
      {1, P("two dogs apart, a hive in a niche", F::twoDogs, H::niche)},
      {1, P("a pit and a pillar", F::twoLevels, H::above, 2)},
      {2, P("a spike over one of two pits", F::pit, H::above, 1, {T::spike}, S::plain, false, false, true)},
      {2, P("a spider over the roof", F::overhang, H::above, 1, {T::spider})},
      {2, P("a bomb and two dogs apart", F::twoDogs, H::anywhere, 1, {T::bomb})},
      {2, P("a slope down to a zapper", F::slope, H::above, 1, {T::zapper})},
      {2, P("a plank sweeping over the ledge", F::ledge, H::anywhere, 1, {T::sweep})},
      {2, P("a press over the pillar", F::pillar, H::side, 1, {T::press})},
      {2, P("a crate over two caves", F::cave, H::side, 1, {T::crate}, S::plain, false, false, true)},
      {2, P("a boulder rolling to the steps", F::steps, H::above, 1, {T::boulder})},
      {2, P("a black hole beside the roof", F::overhang, H::above, 1, {T::blackHole})},
      {2, P("the wind across the ledge", F::ledge, H::side, 1, {T::fan})},
      {2, P("an ice hut, two dogs", F::twoDogs, H::anywhere, 1, {T::iceShelter})},
      {2, P("a bridge of ice", F::iceBridge, H::above)},
      {2, P("no drawing over the pit", F::pit, H::above, 1, {T::noDrawZone})},
      {2, P("a portal down from on high", F::portal, H::anywhere)},
      {2, P("a slope down to a pond", F::slope, H::above, 1, {T::pond})},
      {2, P("a dog on a moving plank", F::moving, H::above)},
      {2, P("a walking dog on a moving plank", F::moving, H::anywhere, 1, {}, S::plain, true)},
      {2, P("a wide field, a slope to a pond", F::slope, H::anywhere, 1, {T::pond}, S::plain, false, true)},
      {2, P("a line that hangs, two dogs, one hive", F::twoDogs, H::anywhere, 1, {}, S::hanging)},
      {2, P("a heavy line on a slope", F::slope, H::above, 1, {}, S::heavy)},
      {2, P("a line that pins, a dog on a pillar", F::pillar, H::side, 1, {}, S::pinned)},
      {2, P("two dogs in the wind", F::twoDogs, H::anywhere, 1, {T::fan})},
      {2, P("a zapper under a ledge", F::ledge, H::below, 1, {T::zapper})},
      {2, P("a spider over the valley", F::valley, H::anywhere, 1, {T::spider})},
      {2, P("a crate over two dogs", F::twoDogs, H::above, 1, {T::crate})},
      {2, P("a line that goes under a spike", F::open, H::above, 1, {T::spike}, S::vanishing)},
      {3, P("a spider over a bridge of ice", F::iceBridge, H::above, 1, {T::spider})},
      {3, P("a bomb above a zapper, two dogs", F::twoDogs, H::anywhere, 1, {T::bomb, T::zapper})},
      {3, P("a portal to a spike", F::portal, H::above, 1, {T::spike})},
      {3, P("a boulder down to a pond", F::slope, H::above, 1, {T::boulder, T::pond})},
      {3, P("a black hole by the roof, and a heavy line", F::overhang, H::side, 1, {T::blackHole}, S::heavy)},
      {3, P("no drawing by the bomb", F::pit, H::anywhere, 1, {T::bomb, T::noDrawZone})},
      {3, P("a plank and a spider", F::open, H::above, 1, {T::sweep, T::spider})},
      {3, P("a press and a crate", F::pillar, H::anywhere, 1, {T::press, T::crate})},
      {3, P("an ice hut in the wind", F::open, H::side, 1, {T::iceShelter, T::fan})},
      {3, P("a moving plank by a zapper", F::moving, H::anywhere, 1, {T::zapper})},
      {3, P("a hanging line, a bomb, two dogs", F::twoDogs, H::anywhere, 1, {T::bomb}, S::hanging)},
      {3, P("a line that goes, a spider above", F::cave, H::above, 1, {T::spider}, S::vanishing)},
      {3, P("two dogs and a line that pins", F::twoLevels, H::side, 1, {}, S::pinned)},
      {3, P("a crate on a bridge of ice", F::iceBridge, H::side, 1, {T::crate})},
      {3, P("spikes in the wind", F::pit, H::anywhere, 1, {T::spike, T::fan})},
      {3, P("a portal to a pond", F::portal, H::anywhere, 1, {T::pond})},
      {3, P("two dogs apart, no drawing between", F::twoDogs, H::anywhere, 1, {T::noDrawZone})},
      {3, P("a boulder and a zapper", F::steps, H::anywhere, 1, {T::boulder, T::zapper})},
      {3, P("a black hole by a bridge of ice", F::iceBridge, H::side, 1, {T::blackHole})},
      {3, P("a wide field with a spider", F::open, H::above, 1, {T::spider}, S::plain, false, true)},
      {3, P("a walking dog, a spider", F::tunnel, H::anywhere, 1, {T::spider}, S::plain, true)},
      {3, P("a heavy line in the wind", F::ledge, H::side, 1, {T::fan}, S::heavy)},
      {3, P("a spider and a spike over two pits", F::pit, H::above, 1, {T::spider, T::spike}, S::plain, false,
            false, true)},
      {3, P("a zapper and a sweeping plank", F::valley, H::side, 1, {T::zapper, T::sweep})},
      {3, P("a bomb on a bridge of ice", F::iceBridge, H::anywhere, 1, {T::bomb})},
      {3, P("a portal in the wind", F::portal, H::side, 1, {T::fan})},
      {3, P("a spider over a moving plank", F::moving, H::above, 1, {T::spider})},
      {3, P("two dogs high and low, and a crate", F::twoLevels, H::above, 1, {T::crate})},
      {3, P("a pond and a black hole", F::slope, H::side, 1, {T::pond, T::blackHole})},
      {3, P("a line that hangs, two dogs in the wind", F::twoDogs, H::anywhere, 1, {T::fan}, S::hanging)},
      // More of what beats the generic strokes best: deep pits, caves and shelves under
      // hazards, zones where no stroke may start, moving planks.
      {1, P("a cave with a skylight, the bees above", F::cave, H::above)},
      {1, P("a deep pit under two hives", F::pit, H::anywhere, 2)},
      {1, P("a shelf under a low roof", F::tunnel, H::side)},
      {1, P("two shelves and a dog in a cave", F::cave, H::side, 1, {}, S::plain, false, false, true)},
      {2, P("a spider over a cave", F::cave, H::above, 1, {T::spider})},
      {2, P("a spider over a deep pit", F::pit, H::above, 1, {T::spider})},
      {2, P("a crate over a deep pit", F::pit, H::side, 1, {T::crate})},
      {2, P("a black hole by a deep pit", F::pit, H::above, 1, {T::blackHole})},
      {2, P("a bomb by a deep pit", F::pit, H::anywhere, 1, {T::bomb})},
      {2, P("the wind over a cave", F::cave, H::side, 1, {T::fan})},
      {2, P("no drawing over a cave", F::cave, H::above, 1, {T::noDrawZone})},
      {2, P("no drawing by a shelf", F::tunnel, H::side, 1, {T::noDrawZone})},
      {2, P("a line that pins, a deep pit", F::pit, H::above, 1, {}, S::pinned)},
      {2, P("a line that goes, a deep pit", F::pit, H::anywhere, 1, {}, S::vanishing)},
      {2, P("a heavy line, a cave", F::cave, H::side, 1, {}, S::heavy)},
      {2, P("a wide field, a cave", F::cave, H::above, 1, {}, S::plain, false, true)},
      {2, P("a walking dog in a cave", F::cave, H::above, 1, {}, S::plain, true)},
      {2, P("a plank sweeping over a cave", F::cave, H::side, 1, {T::sweep})},
      {2, P("a zapper by a deep pit", F::pit, H::side, 1, {T::zapper})},
      {2, P("a pond by a deep pit", F::pit, H::side, 1, {T::pond})},
      {3, P("a spider and the wind over a pit", F::pit, H::anywhere, 1, {T::spider, T::fan})},
      {3, P("a crate and a spike over a deep pit", F::pit, H::above, 1, {T::crate, T::spike})},
      {3, P("no drawing and a spider over a pit", F::pit, H::above, 1, {T::noDrawZone, T::spider})},
      {3, P("no drawing and the wind over a cave", F::cave, H::side, 1, {T::noDrawZone, T::fan})},
      {3, P("no drawing over two pits", F::pit, H::above, 1, {T::noDrawZone}, S::plain, false, false, true)},
      {3, P("a spider over two caves", F::cave, H::above, 1, {T::spider}, S::plain, false, false, true)},
      {3, P("a black hole and a spike by a pit", F::pit, H::above, 1, {T::blackHole, T::spike})},
      {3, P("a bomb and the wind by a pit", F::pit, H::anywhere, 1, {T::bomb, T::fan})},
      {3, P("a press and a spike over a pit", F::pit, H::side, 1, {T::press, T::spike})},
      {3, P("a line that pins, a spider over a pit", F::pit, H::above, 1, {T::spider}, S::pinned)},
      {3, P("a line that goes, the wind over a cave", F::cave, H::side, 1, {T::fan}, S::vanishing)},
      {3, P("a heavy line, a black hole by a cave", F::cave, H::above, 1, {T::blackHole}, S::heavy)},
      {3, P("a walking dog, a spider over a cave", F::cave, H::above, 1, {T::spider}, S::plain, true)},
      {3, P("a wide field, a spider over a pit", F::pit, H::above, 1, {T::spider}, S::plain, false, true)},
      {3, P("a moving plank, no drawing", F::moving, H::above, 1, {T::noDrawZone})},
      {3, P("a moving plank in the wind", F::moving, H::anywhere, 1, {T::fan})},
      {3, P("a portal and a crate", F::portal, H::above, 1, {T::crate})},
      {3, P("a zapper and a spider by a pit", F::pit, H::side, 1, {T::zapper, T::spider})},
      {3, P("ice over a pit, no drawing", F::iceBridge, H::above, 1, {T::noDrawZone})},
      {3, P("a pond and the wind by a pit", F::pit, H::side, 1, {T::pond, T::fan})},
  };
  // Has to stay a reference to this one vector, since PlansFor finds a plan by its address in it.
  return plans;
}

namespace {

// The hand-made levels kept as they were made: they pass every check, or tests rely on them
// as they are (the bomb that spares the dog behind the stroke).
constexpr int kKept[] = {17, 19, 20, 23, 30, 33, 34};

// What each hand-made level from kFirstReworked on introduces, as plans to make it again
// from: the first the level's own, the others standing in for it, each the same mechanic on
// another footing.
const std::vector<std::vector<LevelPlan>>& Reworks() {
  static const std::vector<std::vector<LevelPlan>> reworks = [] {
    // One empty list for each place before kFirstPlanned. The highest index set below is 43, so
    // kFirstPlanned has to be at least 44 for that entry to exist.
    std::vector<std::vector<LevelPlan>> at(kFirstPlanned);
    // Replaces a place's whole list, so a second call for the same index would drop the first
    // one's plans.
    const auto set = [&](int index, std::vector<LevelPlan> plans) {
      at[static_cast<size_t>(index)] = std::move(plans);
    };
    set(5, {P("a spike over a deep pit", F::pit, H::above, 0, {T::spike}),
            P("a spike over a cave", F::cave, H::above, 0, {T::spike}),
            P("a spike over a roof", F::overhang, H::above, 1, {T::spike})});
    set(6, {P("a slope down to a zapper", F::slope, H::above, 1, {T::zapper}),
            P("a zapper by the cave", F::cave, H::side, 1, {T::zapper}),
            P("a zapper by a deep pit", F::pit, H::side, 1, {T::zapper})});
    set(7, {P("a spider over a deep pit", F::pit, H::above, 1, {T::spider}),
            P("a spider over a cave", F::cave, H::above, 1, {T::spider}),
            P("a spider over a shelf", F::tunnel, H::side, 1, {T::spider})});
    set(8, {P("a dog on a bridge of ice", F::iceBridge, H::above),
            P("a bridge of ice, the bees at its side", F::iceBridge, H::side),
            P("a bridge of ice under two hives", F::iceBridge, H::anywhere, 2)});
    set(9, {P("a crate over a cave", F::cave, H::side, 1, {T::crate}),
            P("a crate over a deep pit", F::pit, H::side, 1, {T::crate}),
            P("a crate over a shelf", F::tunnel, H::side, 1, {T::crate})});
    set(10, {P("a low roof, the bees at its open side", F::overhang, H::side),
             P("a shelf under a shelf", F::tunnel, H::side), P("a cave with a skylight", F::cave, H::above)});
    set(11,
        {P("two caves, one hive", F::cave, H::above, 1, {}, S::plain, false, false, true),
         P("two deep pits, one hive", F::pit, H::above, 1, {}, S::plain, false, false, true),
         P("a dog high and a dog low", F::twoLevels, H::side), P("two dogs apart", F::twoDogs, H::above)});
    set(12, {P("a spike over a roof", F::overhang, H::side, 1, {T::spike}),
             P("a spike over a ledge", F::ledge, H::below, 1, {T::spike}),
             P("a spike over a cave", F::cave, H::above, 1, {T::spike})});
    set(13, {P("a crate over a shelf", F::tunnel, H::side, 1, {T::crate}),
             P("a crate over a deep pit", F::pit, H::above, 1, {T::crate}),
             P("a crate over a cave", F::cave, H::above, 1, {T::crate})});
    set(14, {P("a crate and a spike over a pit", F::pit, H::above, 1, {T::crate, T::spike})});
    set(15, {P("a plank sweeping over a ledge", F::ledge, H::anywhere, 1, {T::sweep}),
             P("a plank sweeping over a cave", F::cave, H::side, 1, {T::sweep})});
    set(16, {P("a press over a pillar", F::pillar, H::side, 1, {T::press}),
             P("a press and a spike over a pit", F::pit, H::side, 1, {T::press, T::spike})});
    set(18, {P("a bomb and a moving plank", F::moving, H::anywhere, 1, {T::bomb}),
             P("a bomb by a deep pit", F::pit, H::anywhere, 1, {T::bomb})});
    set(21, {P("a spider over a roof", F::overhang, H::side, 1, {T::spider}),
             P("a spider over a ledge", F::ledge, H::below, 1, {T::spider})});
    set(22, {P("a spider and a spike over a pit", F::pit, H::above, 1, {T::spider, T::spike})});
    set(24, {P("the wind and a spider", F::ledge, H::side, 1, {T::fan, T::spider}),
             P("a spider and the wind over a pit", F::pit, H::anywhere, 1, {T::spider, T::fan})});
    set(25, {P("a bridge of ice over a deep gap", F::iceBridge, H::side),
             P("an ice hut", F::open, H::anywhere, 1, {T::iceShelter}),
             P("an ice hut between two hives", F::open, H::anywhere, 2, {T::iceShelter})});
    set(26, {P("a black hole beside a roof", F::overhang, H::above, 1, {T::blackHole}),
             P("a black hole by a pit", F::pit, H::above, 1, {T::blackHole})});
    set(27, {P("a black hole by a bridge of ice", F::iceBridge, H::side, 1, {T::blackHole}),
             P("a black hole by a deep pit", F::pit, H::above, 1, {T::blackHole})});
    set(28, {P("a slope down to a pond", F::slope, H::above, 1, {T::pond}),
             P("a ledge over a pond", F::ledge, H::side, 1, {T::pond}),
             P("a pond by a deep pit", F::pit, H::side, 1, {T::pond})});
    set(29, {P("a black hole by a pond", F::slope, H::side, 1, {T::blackHole, T::pond}),
             P("a black hole and a pond by a pit", F::pit, H::above, 1, {T::blackHole, T::pond})});
    set(31, {P("a portal down from on high", F::portal, H::anywhere),
             P("a portal and a crate", F::portal, H::above, 1, {T::crate})});
    set(32, {P("a portal and a bomb", F::portal, H::anywhere, 0, {T::bomb})});
    set(35, {P("a line that pins, a dog on a pillar", F::pillar, H::side, 1, {}, S::pinned),
             P("a line that pins, a deep pit", F::pit, H::above, 1, {}, S::pinned)});
    set(36,
        {P("a line that pins, no drawing over the pit", F::pit, H::above, 1, {T::noDrawZone}, S::pinned)});
    set(37, {P("a line that pins, a bomb", F::cave, H::anywhere, 0, {T::bomb}, S::pinned),
             P("a line that pins, a bomb by a pit", F::pit, H::anywhere, 0, {T::bomb}, S::pinned)});
    set(38, {P("a line that goes, a portal", F::portal, H::anywhere, 1, {}, S::vanishing)});
    set(39, {P("a walking dog under a roof", F::overhang, H::side, 1, {}, S::plain, true),
             P("a walking dog on a shelf", F::tunnel, H::side, 1, {}, S::plain, true),
             P("a walking dog in a cave", F::cave, H::above, 1, {}, S::plain, true)});
    set(40, {P("a walking dog, a slope to a pond", F::slope, H::above, 1, {T::pond}, S::plain, true),
             P("a walking dog in a cave, a pond", F::cave, H::side, 1, {T::pond}, S::plain, true)});
    set(41, {P("a wide field, a cave", F::cave, H::above, 1, {}, S::plain, false, true),
             P("a wide field, a ledge", F::ledge, H::below, 1, {}, S::plain, false, true)});
    set(42, {P("a wide field, a portal", F::portal, H::anywhere, 1, {}, S::plain, false, true)});
    set(43, {P("a wide field, a walking dog on a shelf", F::tunnel, H::side, 1, {}, S::plain, true, true),
             P("a wide field, a walking dog in a cave", F::cave, H::above, 1, {}, S::plain, true, true)});
    // Places that were not set keep an empty list. From 5 to 43 these are 17, 19, 20, 23, 30, 33
    // and 34, the same as kKept.
    return at;
  }();
  return reworks;
}

}  // namespace

// A false answer means that the place has at least one plan, either in its own list or dealt from
// Plans(), so PlanAt can be called for it.
bool KeptByHand(int index) {
  if (index < kFirstReworked) return true;
  // Has to come before the lookup below, as Reworks() has no entry from kFirstPlanned on.
  if (index >= kFirstPlanned) return false;
  // Either reason is enough: a place in kKept stays as it is even if plans are set for it, and one
  // with an empty list has nothing to be made from. Place 17 meets both, place 18 neither.
  return std::find(std::begin(kKept), std::end(kKept), index) != std::end(kKept) ||
         Reworks()[static_cast<size_t>(index)].empty();
}

// Ask only for a place that KeptByHand refuses. The reference stays good for the whole run.
const LevelPlan& PlanAt(int index) {
  // Taking the first plan needs a list with something in it, which a kept place such as 17 does
  // not have.
  if (index < kFirstPlanned) return Reworks()[static_cast<size_t>(index)].front();
  // Dealt once for all planned places together, on the first call for one of them, because each
  // choice depends on those before it.
  static const std::vector<size_t> assigned = Assign();
  // An index past kLastPlanned gets the last place's plan, which keeps the lookup inside the dealt
  // list. Subtracting kFirstPlanned gives the offset Assign used.
  const int k = std::clamp(index, kFirstPlanned, kLastPlanned) - kFirstPlanned;
  return Plans()[assigned[static_cast<size_t>(k)]].plan;
}

// Lists the plans for a place, its own first. A place before kFirstPlanned gets just its own short
// list, which is empty for a kept one, while a planned place gets every plan of Plans() once. The
// pointers lead into the static tables, so the caller owns nothing.
std::vector<const LevelPlan*> PlansFor(int index) {
  if (index < kFirstPlanned) {
    std::vector<const LevelPlan*> order;
    // The loop variable has to be a reference: the address of a copy would be dead after each
    // step.
    for (const LevelPlan& plan : Reworks()[static_cast<size_t>(index)]) order.push_back(&plan);
    return order;
  }
  const LevelPlan& own = PlanAt(index);
  const std::vector<TieredPlan>& plans = Plans();
  // The row is found by address, not by content. The search ends because PlanAt returned a
  // reference into this same vector; a copy would match no row.
  size_t at = 0;
  while (&plans[at].plan != &own) ++at;
  std::vector<const LevelPlan*> order{&own};
  // The first pass takes the plans in the tier of the place's own plan, the second the rest. With
  // rows of tiers 1, 2, 1, 2, 3 and the own plan in row 2, the first adds row 0 and the second
  // rows 3, 4 and 1.
  for (bool sameTier : {true, false})
    for (size_t step = 1; step < plans.size(); ++step) {
      // Starts just after the own row and wraps round the end, so places with different plans of
      // one tier do not all turn to the same substitute first. Steps from 1 to one less than the
      // size never come back to the own row.
      const size_t p = (at + step) % plans.size();
      // A row is added when its being in the own tier agrees with the pass, so each goes in
      // exactly once over the two passes.
      if ((plans[p].tier == plans[at].tier) == sameTier) order.push_back(&plans[p].plan);
    }
  return order;
}

}  // namespace inkwall
