#include "game/authoring/level_recipes.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

#include "game/authoring/level_measures.h"

namespace inkwall {
namespace {

using engine::Vec2;

// Level units. How far across the view things are placed; the highest a hive or hazard may be (under the top
// band) and the lowest a hive may hang (its bees leave below it).
constexpr float kReach = 4.2f;
constexpr float kHighest = 5.2f;
constexpr float kHiveLowest = -2.7f;
// Hives keep this far from the dogs and from each other.
constexpr float kHiveFromDog = 2.6f;
constexpr float kHiveApart = 2.2f;
// Blocks are this thick.
constexpr float kSlab = 0.4f;

struct Box {
  Vec2 centre, half;
  bool Holds(Vec2 p, float margin) const {
    return std::abs(p.x - centre.x) < half.x + margin && std::abs(p.y - centre.y) < half.y + margin;
  }
};

// A level being made: where its dogs stand and what solid things take up room, so that each
// new thing is placed clear of the others.
class Site {
 public:
  Site(const LevelPlan& plan, engine::Random& random, LevelBuilder& level)
      : plan_(plan), random_(random), level_(level) {}

  void Build() {
    if (plan_.wide)
      level_.MakeWide(-5.1f, Uniform(12, 17));
    else
      level_.Ground();
    if (plan_.twin) {
      // The same footing twice, a dog on each, one in each half of the view.
      for (float half : {-1.f, 1.f}) {
        span_ = half < 0 ? std::pair{-3.4f, -2.0f} : std::pair{2.0f, 3.4f};
        side_ = half;
        BuildFooting();
      }
    } else {
      BuildFooting();
    }
    for (Threat threat : plan_.threats) BuildThreat(threat);
    PlaceHives();
    StrokeSettings stroke;
    stroke.hangs = plan_.stroke == Stroke::hanging || plan_.stroke == Stroke::vanishing;
    stroke.lifeTime = plan_.stroke == Stroke::vanishing ? Uniform(5.5f, 6.5f) : 0;
    stroke.pinning = plan_.stroke == Stroke::pinned;
    const bool pulled =
        std::find(plan_.threats.begin(), plan_.threats.end(), Threat::blackHole) != plan_.threats.end();
    stroke.massScale = plan_.stroke == Stroke::heavy || pulled ? 10 : 0;
    level_.SetStroke(stroke);
  }

 private:
  float Uniform(float a, float b) { return random_.Range(a, b); }
  float Side() { return random_.Range(0, 2) == 0 ? -1.f : 1.f; }
  bool OneIn(int n) { return random_.Range(0, n) == 0; }
  // Where the first dog is in danger: where it stands, or where a portal lets it out.
  Vec2 Danger() const { return danger_ ? *danger_ : dogs_.front(); }

  void Dog(Vec2 at) {
    level_.Dog(at, plan_.walking);
    dogs_.push_back(at);
  }
  void Wall(Vec2 at, Vec2 size, float rotation = 0) {
    level_.Wall(at, size, rotation);
    Taken(at, size, rotation);
  }
  // A block from `left` to `right` with its top at `top`.
  void Slab(float left, float right, float top, float thickness = kSlab) {
    if (right - left < 0.3f) return;
    Wall({(left + right) / 2, top - thickness / 2}, {right - left, thickness});
  }
  // An upright block on the ground, its middle at x.
  void Post(float x, float height, float width = kSlab) {
    Wall({x, kGroundTop + height / 2}, {width, height});
  }
  void Taken(Vec2 at, Vec2 size, float rotation = 0) {
    const float r = std::abs(rotation) * std::numbers::pi_v<float> / 180;
    solids_.push_back({at,
                       {(size.x * std::cos(r) + size.y * std::sin(r)) / 2,
                        (size.x * std::sin(r) + size.y * std::cos(r)) / 2}});
  }
  bool Clear(Vec2 p, float margin) const {
    return std::none_of(solids_.begin(), solids_.end(), [&](const Box& b) { return b.Holds(p, margin); });
  }
  // The x a dog stands at in the open, on the view (its half of it for a twin) or along a wide
  // level.
  float DogX(float reach) {
    if (plan_.wide) return Uniform(-3.2f, -1);
    return Uniform(std::max(-reach, span_.first), std::min(reach, span_.second));
  }

  void BuildFooting() {
    // A twin's side is the half it stands in: its shelf hangs from that half's wall.
    const float s = side_ ? *side_ : Side();
    switch (plan_.footing) {
      case Footing::open:
        Dog({DogX(3.2f), kOnGround});
        break;
      case Footing::pit: {
        // Deep and narrow: no dome fits in it, the answer goes over its rim.
        const float x = DogX(2.6f), gap = Uniform(0.7f, 0.95f);
        Post(x - gap - kSlab / 2, Uniform(2.0f, 3.0f));
        Post(x + gap + kSlab / 2, Uniform(2.0f, 3.0f));
        Dog({x, kOnGround});
        break;
      }
      case Footing::overhang: {
        // A back wall on side s and a roof from it over the dog, open on the other side.
        const float x = DogX(2.4f), back = Uniform(0.65f, 0.9f), under = Uniform(1.2f, 1.7f);
        const float wall = x + s * (back + kSlab / 2);
        Post(wall, under + kSlab);
        const float reach = back + kSlab + Uniform(-0.2f, 1.4f);
        const float from = x + s * (back + kSlab), to = from - s * reach;
        Slab(std::min(from, to), std::max(from, to), kGroundTop + under + kSlab);
        Dog({x, kOnGround});
        openSide_ = -s;
        break;
      }
      case Footing::cave: {
        // Walls on both sides and a roof with a skylight in it.
        const float x = DogX(2.2f), gap = Uniform(0.7f, 1.0f), under = Uniform(1.9f, 2.8f);
        const float left = x - gap - kSlab, right = x + gap + kSlab;
        Post(x - gap - kSlab / 2, under + kSlab);
        Post(x + gap + kSlab / 2, under + kSlab);
        const float light = Uniform(0.8f, 1.2f), middle = x + Uniform(-0.5f, 0.5f) * (gap - light / 2);
        Slab(left, middle - light / 2, kGroundTop + under + kSlab);
        Slab(middle + light / 2, right, kGroundTop + under + kSlab);
        Dog({x, kOnGround});
        break;
      }
      case Footing::ledge: {
        // High enough for hives under it when they hang below.
        const float width = Uniform(1.3f, 2.2f);
        const float top = plan_.hives == Hives::below ? Uniform(0.2f, 2.6f) : Uniform(-2.2f, 2.0f);
        float middle = 0, x = 0;
        if (OneIn(2)) {
          // From the side wall of the view, the dog towards its edge.
          middle = s * (4.5f - width / 2);
          x = middle - s * Uniform(0, width / 2 - 0.7f);
        } else {
          // On a post of its own.
          middle = DogX(2.6f);
          x = middle + Uniform(-0.2f, 0.2f);
          Post(middle, top - kSlab - kGroundTop);
        }
        Slab(middle - width / 2, middle + width / 2, top);
        Dog({x, top + kDogRadius});
        openSide_ = middle > 0 ? -1.f : 1.f;
        break;
      }
      case Footing::pillar: {
        const float x = DogX(2.6f), width = Uniform(0.9f, 1.3f);
        const float height = plan_.hives == Hives::below ? Uniform(3.6f, 4.8f) : Uniform(1.4f, 3.4f);
        Post(x, height, width);
        Dog({x, kGroundTop + height + kDogRadius});
        break;
      }
      case Footing::slope:
        Slope(s);
        break;
      case Footing::steps: {
        // Three steps rising to side s, the dog on the middle one.
        const float width = Uniform(1.2f, 1.6f), rise = Uniform(0.7f, 1.1f);
        const float first = -s * Uniform(0.6f, 1.8f);
        for (int k = 0; k < 3; ++k)
          Post(first + s * width * static_cast<float>(k), rise * static_cast<float>(k + 1), width);
        Dog({first + s * width, kGroundTop + 2 * rise + kDogRadius});
        openSide_ = -s;
        break;
      }
      case Footing::tunnel: {
        // A shelf from the side wall of the view over the dog, a lower shelf under the dog.
        const float width = Uniform(2.2f, 3.4f), floor = Uniform(-2.4f, 0.6f), under = Uniform(1.6f, 2.2f);
        const float wall = s * 4.5f;
        Slab(std::min(wall, wall - s * width), std::max(wall, wall - s * width), floor);
        const float roof = width + Uniform(-0.8f, 0.4f);
        Slab(std::min(wall, wall - s * roof), std::max(wall, wall - s * roof), floor + under + kSlab);
        Dog({wall - s * Uniform(0.8f, width - 0.7f), floor + kDogRadius});
        openSide_ = -s;
        break;
      }
      case Footing::valley: {
        const float x = DogX(1.8f);
        for (float side : {-1.f, 1.f}) {
          const float angle = Uniform(12, 20), length = Uniform(2.4f, 3.4f);
          const float a = angle * std::numbers::pi_v<float> / 180;
          const Vec2 along{side * std::cos(a), std::sin(a)};
          const Vec2 foot{x + side * 0.9f, kGroundTop};
          Wall(foot + along * (length / 2) + Vec2{0, 0.05f}, {length, kSlab}, side * angle);
        }
        Dog({x, kOnGround});
        break;
      }
      case Footing::moving: {
        const bool sideways = OneIn(2);
        const Vec2 at{DogX(2.4f), Uniform(-3.0f, 0.8f)};
        const float width = Uniform(0.8f, 1.0f), time = Uniform(1.4f, 2.4f);
        const float to = sideways ? std::clamp(at.x - s * Uniform(1.5f, 3.0f), -kReach, kReach)
                                  : std::clamp(at.y + Uniform(1.2f, 2.6f), -3.0f, 3.5f);
        level_.Shuttle(at, sideways, to * 0.8f, time, width);
        Taken(at, {3 * width, 0.5f});
        Dog({at.x, at.y + 0.25f + kDogRadius});
        break;
      }
      case Footing::iceBridge: {
        // Ice between two blocks, over the gap the dog falls into once it breaks.
        const float x = DogX(2.0f), gap = Uniform(1.3f, 2.0f), top = kGroundTop + Uniform(1.0f, 2.2f);
        const float leftWidth = Uniform(0.9f, 1.5f), rightWidth = Uniform(0.9f, 1.5f);
        Slab(x - gap / 2 - leftWidth, x - gap / 2, top, top - kGroundTop);
        Slab(x + gap / 2, x + gap / 2 + rightWidth, top, top - kGroundTop);
        level_.Ice({x, top - 0.17f}, {gap + 0.6f, 0.35f});
        Taken({x, top - 0.17f}, {gap + 0.6f, 0.35f});
        Dog({x, top + kDogRadius});
        break;
      }
      case Footing::portal: {
        // High up over a portal; the exit stands on the ground on the other side.
        const float x = Uniform(1.6f, 3.6f) * s, y = Uniform(1.2f, 3.2f);
        const float exitX = -s * Uniform(1.8f, 3.8f);
        level_.Portal({x, y - Uniform(1.6f, 2.2f)}, {exitX, kGroundTop + 0.4f});
        Dog({x, y});
        danger_ = Vec2{exitX, kOnGround};
        break;
      }
      case Footing::twoDogs: {
        const float apart = Uniform(1.6f, 5.2f), middle = Uniform(-3.6f + apart / 2, 3.6f - apart / 2);
        Dog({middle - apart / 2, kOnGround});
        Dog({middle + apart / 2, kOnGround});
        if (apart > 3.2f && OneIn(3)) Post(middle, 1.8f);
        break;
      }
      case Footing::twoLevels: {
        const float low = Uniform(-3.4f, 0.6f), apart = Uniform(2.4f, 4.6f);
        const float high = std::clamp(low + s * apart, -3.6f, 3.6f), height = Uniform(1.4f, 3.0f);
        Dog({low, kOnGround});
        Post(high, height, Uniform(1.0f, 1.4f));
        Dog({high, kGroundTop + height + kDogRadius});
        break;
      }
    }
  }

  // A slope down to side s, the dog high on it; the foot is where it rolls to.
  void Slope(float s) {
    const float angle = Uniform(9, 16), length = Uniform(5, 7);
    const float a = angle * std::numbers::pi_v<float> / 180;
    const Vec2 down{s * std::cos(a), -std::sin(a)}, up{s * std::sin(a), std::cos(a)};
    const float footX = s * Uniform(0.6f, 2.2f);
    const Vec2 foot{footX, -4.15f};
    const Vec2 centre = foot - down * (length / 2);
    Wall(centre, {length, kSlab}, -s * angle);
    const float along = -Uniform(0.8f, length / 2 - 0.6f);
    Dog(centre + down * along + up * (0.2f + kDogRadius));
    foot_ = Vec2{footX + s * 1.0f, kGroundTop};
    openSide_ = s;
  }

  // A place for a hive: in view, clear of blocks, away from the dogs and the hives placed.
  std::optional<Vec2> HiveSpot(float left, float right, float low, float high) {
    low = std::max(low, kHiveLowest), high = std::min(high, kHighest);
    left = std::max(left, plan_.wide ? -4.f : -kReach), right = std::min(right, plan_.wide ? 11.f : kReach);
    if (low > high || left > right) return std::nullopt;
    for (int tries = 0; tries < 80; ++tries) {
      const Vec2 p{Uniform(left, right), Uniform(low, high)};
      if (!Clear(p, 0.9f)) continue;
      if (std::any_of(dogs_.begin(), dogs_.end(), [&](Vec2 d) { return glm::distance(d, p) < kHiveFromDog; }))
        continue;
      if (std::any_of(hives_.begin(), hives_.end(), [&](Vec2 h) { return glm::distance(h, p) < kHiveApart; }))
        continue;
      return p;
    }
    return std::nullopt;
  }

  std::optional<Vec2> HiveSpot(Hives style) {
    const Vec2 d = Danger();
    const float side = openSide_ ? *openSide_ : (d.x > 0 ? -1.f : 1.f);
    switch (style) {
      case Hives::anywhere:
        return HiveSpot(-kReach, kReach, -1.5f, kHighest);
      case Hives::above:
        return HiveSpot(d.x - 3, d.x + 3, std::max(-1.f, d.y + 3), kHighest);
      case Hives::side: {
        const float near = d.x + side * 2.6f, far = d.x + side * 4.2f;
        return HiveSpot(std::min(near, far), std::max(near, far), d.y - 0.3f, d.y + 1.8f);
      }
      case Hives::below:
        return HiveSpot(d.x - 3, d.x + 3, kHiveLowest, d.y - 2.2f);
      case Hives::niche:
        return Niche();
    }
    return std::nullopt;
  }

  // A hive in a cup of blocks open at the top, where a lid keeps its bees in.
  std::optional<Vec2> Niche() {
    const std::optional<Vec2> at = HiveSpot(-3.0f, 3.0f, -1.0f, 3.8f);
    if (!at) return std::nullopt;
    const float half = Uniform(1.6f, 1.9f), floor = at->y - Uniform(1.6f, 1.9f),
                rim = at->y + Uniform(0.6f, 1.0f);
    Slab(at->x - half - kSlab, at->x + half + kSlab, floor);
    for (float side : {-1.f, 1.f})
      Wall({at->x + side * (half + kSlab / 2), (floor + rim) / 2}, {kSlab, rim - floor});
    return at;
  }

  void PlaceHives() {
    for (int i = 0; i < plan_.hiveCount; ++i) {
      // A niche holds the first hive; the others hang in the open.
      Hives style = i > 0 && plan_.hives == Hives::niche ? Hives::anywhere : plan_.hives;
      std::optional<Vec2> at = HiveSpot(style);
      if (!at) at = HiveSpot(Hives::anywhere);
      if (!at) at = Vec2{Uniform(-kReach, kReach), kHighest - 0.2f};
      level_.Hive(*at);
      hives_.push_back(*at);
      Taken(*at, {1, 1.2f});
    }
  }

  // The ground to one side of the dog, or the foot of its slope.
  Vec2 Foot(float s) const {
    if (foot_) return *foot_;
    const Vec2 d = Danger();
    return {std::clamp(d.x + s * 1.4f, -kReach, kReach), kGroundTop};
  }

  void BuildThreat(Threat threat) {
    const Vec2 dog = Danger();
    const float s = openSide_ ? *openSide_ : Side();
    switch (threat) {
      case Threat::spike: {
        const Vec2 at{dog.x + Uniform(-0.6f, 0.6f), std::min(4.6f, dog.y + Uniform(4, 7))};
        level_.Spike(at);
        Taken(at, {1, 1});
        break;
      }
      case Threat::spider: {
        const Vec2 at{dog.x + Uniform(-0.5f, 0.5f), std::min(5.0f, dog.y + Uniform(5.5f, 7.5f))};
        level_.Spider(at);
        Taken(at, {1, 1});
        break;
      }
      case Threat::bomb: {
        float x = dog.x + s * Uniform(2.6f, 4.0f);
        if (std::abs(x) > kReach) x = dog.x - s * Uniform(2.6f, 4.0f);
        x = std::clamp(x, -kReach, kReach);
        if (OneIn(3)) {
          level_.Bomb({x, kGroundTop + 0.55f});
        } else {
          const float y = std::clamp(dog.y + Uniform(0.5f, 3.5f), -2.4f, 3.8f), w = Uniform(1.4f, 2.4f);
          Wall({x, y - 0.75f}, {w, kSlab});
          level_.Bomb({x, y});
        }
        Taken({x, 0}, {1, 1});
        break;
      }
      case Threat::zapper: {
        // A post the bees die on, beside the dog or where it rolls.
        const Vec2 foot = Foot(s);
        const int tall = random_.Range(1, 3);
        for (int k = 0; k < tall; ++k)
          level_.Zapper({foot.x, kGroundTop + 0.48f + 0.95f * static_cast<float>(k)});
        Taken({foot.x, kGroundTop + 0.95f * static_cast<float>(tall) / 2},
              {0.9f, 0.95f * static_cast<float>(tall)});
        break;
      }
      case Threat::pond: {
        const Vec2 foot = Foot(s);
        const float width = Uniform(0.9f, 1.4f);
        level_.Pond({foot.x + s * width / 2, kGroundTop + 0.15f}, width);
        Taken({foot.x + s * width / 2, kGroundTop + 0.15f}, {width, 0.3f});
        break;
      }
      case Threat::sweep: {
        const float y = dog.y + Uniform(1.9f, 2.8f);
        const float from = std::clamp(dog.x - s * Uniform(2.4f, 3.4f), -3.6f, 3.6f);
        const float to = std::clamp(dog.x + s * Uniform(2.0f, 3.0f), -3.6f, 3.6f);
        const float width = Uniform(0.7f, 1.0f);
        level_.Shuttle({from, y}, true, to * 0.8f, Uniform(1.4f, 2.4f), width);
        // The plank's whole way is kept clear of hives.
        Taken({(from + to) / 2, y}, {std::abs(to - from) + width, 0.6f});
        break;
      }
      case Threat::press: {
        const float w = Uniform(0.6f, 0.9f), top = dog.y + Uniform(3.4f, 5),
                    bottom = dog.y + Uniform(1.4f, 2.0f);
        level_.Shuttle({dog.x, std::min(top, kHighest)}, false, bottom * 0.8f, Uniform(1.2f, 2.0f), w);
        Taken({dog.x, (top + bottom) / 2}, {w, top - bottom + 0.6f});
        break;
      }
      case Threat::crate: {
        const Vec2 size{Uniform(0.8f, 1.7f), Uniform(0.8f, 1.5f)};
        const Vec2 at{dog.x + Uniform(-0.7f, 0.7f), std::min(4.5f, dog.y + Uniform(3, 6))};
        level_.Crate(at, size);
        Taken(at, size);
        break;
      }
      case Threat::boulder: {
        // On a shelf above the dog's side, over the edge it rolls off.
        const float x = std::clamp(dog.x + s * Uniform(1.2f, 2.4f), -3.8f, 3.8f);
        const float y = std::min(3.5f, dog.y + Uniform(3, 5.5f));
        Wall({x + s * 0.6f, y - 0.9f}, {Uniform(1.4f, 2.2f), kSlab}, s * Uniform(6, 14));
        level_.Boulder({x, y});
        Taken({x, y}, {1, 1});
        break;
      }
      case Threat::blackHole: {
        float x = dog.x + s * Uniform(2.4f, 3.6f);
        if (std::abs(x) > kReach) x = dog.x - s * Uniform(2.4f, 3.6f);
        const Vec2 at{std::clamp(x, -kReach, kReach), dog.y + Uniform(0.2f, 1.4f)};
        level_.BlackHole(at);
        Taken(at, {1, 1});
        break;
      }
      case Threat::fan: {
        // At one side of the view, blowing across the dog.
        const float at = dog.x > 0 ? -1.f : 1.f;
        std::vector<std::string> bodies;
        if (OneIn(3)) bodies.push_back(level_.dogs().front());
        const Vec2 place{at * 4.1f, std::clamp(dog.y + Uniform(-0.2f, 1.6f), -3.9f, 4.0f)};
        level_.Fan(place, at * -90, {-at * Uniform(30, 60), 0}, bodies);
        Taken(place, {1, 1});
        break;
      }
      case Threat::iceShelter: {
        const float half = Uniform(1.0f, 1.4f), h = Uniform(1.2f, 1.6f), floor = dog.y - kDogRadius;
        for (float side : {-1.f, 1.f}) level_.Ice({dog.x + side * half, floor + h / 2}, {kSlab, h});
        level_.Ice({dog.x, floor + h + 0.2f}, {2 * half + kSlab, 0.45f});
        Taken({dog.x, floor + h / 2}, {2 * half + 0.8f, h + 0.6f});
        break;
      }
      case Threat::noDrawZone: {
        const Vec2 size{Uniform(1.8f, 3.4f), Uniform(1.2f, 2.4f)};
        const Vec2 at = OneIn(2) ? Vec2{dog.x + Uniform(-0.5f, 0.5f), dog.y + 0.8f + size.y / 2}
                                 : Vec2{dog.x + s * (0.9f + size.x / 2), dog.y + Uniform(-0.2f, 1.0f)};
        level_.NoDrawZone(at, size);
        Taken(at, size);
        break;
      }
    }
  }

  const LevelPlan& plan_;
  engine::Random& random_;
  LevelBuilder& level_;
  std::vector<Vec2> dogs_, hives_;
  std::vector<Box> solids_;
  std::optional<Vec2> danger_, foot_;
  // Where a dog may stand across the view, and for a twin the half it is built in.
  std::pair<float, float> span_{-kReach, kReach};
  std::optional<float> side_;
  // The side the footing leaves open (an overhang's mouth, the way down a slope), if any.
  std::optional<float> openSide_;
};

}  // namespace

void BuildPlan(const LevelPlan& plan, engine::Random& random, LevelBuilder& level) {
  Site(plan, random, level).Build();
}

}  // namespace inkwall
