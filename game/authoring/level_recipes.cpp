#include "game/authoring/level_recipes.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace inkwall {
namespace {

using engine::Vec2;

// Level units. The ground's top, where a dog stands on it, the dog's radius, and how far
// across the view things are placed.
constexpr float kGroundTop = -4.5f;
constexpr float kDogRadius = 0.55f;
constexpr float kOnGround = kGroundTop + kDogRadius;
constexpr float kReach = 4.2f;
// Hives stay below the top band and this far from the dogs and from each other.
constexpr float kHiveHighest = 5.2f;
constexpr float kHiveFromDog = 2.6f;
constexpr float kHiveApart = 2.2f;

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
    if (plan_.wide) {
      level_.MakeWide(-5.1f, Uniform(12, 17));
    } else {
      level_.Ground();
    }
    BuildFooting();
    for (Threat threat : plan_.threats) BuildThreat(threat);
    Hives(plan_.hives);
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
  // Where the dog is in danger: where it stands, or where a portal lets it out.
  Vec2 Endangered() const { return plan_.footing == Footing::portal ? dogs_.back() : dogs_.front(); }

  void Dog(Vec2 at) {
    level_.Dog(at, plan_.walking);
    dogs_.push_back(at);
  }
  void Wall(Vec2 at, Vec2 size, float rotation = 0) {
    level_.Wall(at, size, rotation);
    const float r = std::abs(rotation) * std::numbers::pi_v<float> / 180;
    const Vec2 half{(size.x * std::cos(r) + size.y * std::sin(r)) / 2,
                    (size.x * std::sin(r) + size.y * std::cos(r)) / 2};
    solids_.push_back({at, half});
  }
  void Taken(Vec2 at, Vec2 size) { solids_.push_back({at, size / 2.f}); }
  bool Clear(Vec2 p, float margin) const {
    return std::none_of(solids_.begin(), solids_.end(), [&](const Box& b) { return b.Holds(p, margin); });
  }
  // The x a dog stands at in the open, on the view or along a wide level.
  float DogX(float reach) { return plan_.wide ? Uniform(-3.2f, -1) : Uniform(-reach, reach); }

  void BuildFooting() {
    const float s = Side();
    switch (plan_.footing) {
      case Footing::open:
        Dog({DogX(3), kOnGround});
        break;
      case Footing::pit: {
        const float x = DogX(2.8f);
        for (float side : {-1.f, 1.f}) {
          const float h = Uniform(1.1f, 2.3f);
          Wall({x + side * (Uniform(0.95f, 1.5f) + 0.2f), kGroundTop + h / 2}, {0.4f, h});
        }
        Dog({x, kOnGround});
        break;
      }
      case Footing::alcove: {
        // Closed on side s under a roof, open on the other.
        const float x = DogX(2.4f), h = Uniform(1.6f, 2.4f), back = x + s * Uniform(0.9f, 1.2f);
        const float w = Uniform(1.6f, 2.8f);
        Wall({back, kGroundTop + h / 2}, {0.4f, h});
        Wall({back - s * (w / 2 - 0.2f), kGroundTop + h + 0.2f}, {w, 0.4f});
        Dog({x, kOnGround});
        break;
      }
      case Footing::corner: {
        const float x = DogX(2.6f), h = Uniform(3, 5.5f);
        Wall({x + s * Uniform(0.85f, 1.3f), kGroundTop + h / 2}, {0.4f, h});
        Dog({x, kOnGround});
        break;
      }
      case Footing::pillar: {
        const float x = DogX(2.8f), w = Uniform(1.4f, 2.4f), h = Uniform(1.2f, 3);
        Wall({x, kGroundTop + h / 2}, {w, h});
        Dog({x + Uniform(-0.2f, 0.2f), kGroundTop + h + kDogRadius});
        break;
      }
      case Footing::twoDogs: {
        const float apart = Uniform(1.6f, 5.2f), middle = Uniform(-3.6f + apart / 2, 3.6f - apart / 2);
        Dog({middle - apart / 2, kOnGround});
        Dog({middle + apart / 2, kOnGround});
        if (apart > 3.2f && random_.Range(0, 3) == 0) Wall({middle, kGroundTop + 0.9f}, {0.4f, 1.8f});
        break;
      }
      case Footing::slopeToZapper:
      case Footing::slopeToPond:
        Slope(s);
        break;
      case Footing::portal: {
        // High up over a portal; the exit stands on the ground on the other side.
        const float x = Uniform(1.6f, 3.6f) * s, y = Uniform(1.2f, 3.2f);
        const float exitX = -s * Uniform(1.8f, 3.8f);
        level_.Portal({x, y - Uniform(1.6f, 2.2f)}, {exitX, kGroundTop + 0.4f});
        Dog({x, y});
        // The dog is in danger where it comes out.
        dogs_.push_back({exitX, kOnGround});
        break;
      }
    }
  }

  // A slope down to side s, the dog high on it and the danger at its foot.
  void Slope(float s) {
    const float angle = Uniform(9, 14), length = Uniform(5, 7);
    const float a = angle * std::numbers::pi_v<float> / 180;
    const Vec2 down{s * std::cos(a), -std::sin(a)}, up{s * std::sin(a), std::cos(a)};
    const float footX = s * Uniform(0.6f, 2.2f);
    const Vec2 foot{footX, -4.15f};
    const Vec2 centre = foot - down * (length / 2);
    Wall(centre, {length, 0.4f}, -s * angle);
    const float along = -Uniform(0.8f, length / 2 - 0.6f);
    Dog(centre + down * along + up * (0.2f + kDogRadius));
    if (plan_.footing == Footing::slopeToZapper)
      level_.Zapper({footX + s * Uniform(0.7f, 1.2f), kGroundTop + 0.48f});
    else
      level_.Pond({footX + s * Uniform(1.5f, 1.9f), kGroundTop + 0.15f}, Uniform(0.75f, 1.1f));
  }

  // A place above or beside the dogs that nothing solid holds.
  Vec2 FreePoint(float lowest, float fromDog, const std::vector<Vec2>& apartFrom, float apart) {
    Vec2 best{0, kHiveHighest};
    for (int tries = 0; tries < 60; ++tries) {
      const float left = plan_.wide ? -4 : -kReach, right = plan_.wide ? 11 : kReach;
      const Vec2 p{Uniform(left, right), Uniform(lowest, kHiveHighest)};
      best = p;
      if (!Clear(p, 0.8f)) continue;
      if (std::any_of(dogs_.begin(), dogs_.end(), [&](Vec2 d) { return glm::distance(d, p) < fromDog; }))
        continue;
      if (std::any_of(apartFrom.begin(), apartFrom.end(),
                      [&](Vec2 h) { return glm::distance(h, p) < apart; }))
        continue;
      return p;
    }
    return best;
  }

  void Hives(int count) {
    std::vector<Vec2> placed;
    const float lowest = std::max(-1.5f, Endangered().y + 1.5f);
    for (int i = 0; i < count; ++i) {
      const Vec2 p = FreePoint(lowest, kHiveFromDog, placed, kHiveApart);
      level_.Hive(p);
      placed.push_back(p);
      Taken(p, {1, 1.2f});
    }
  }

  void BuildThreat(Threat threat) {
    const Vec2 dog = Endangered();
    const float s = Side();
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
        float x = dog.x + s * Uniform(2.6f, 4.2f);
        if (std::abs(x) > kReach) x = dog.x - s * Uniform(2.6f, 4.2f);
        x = std::clamp(x, -kReach, kReach);
        if (random_.Range(0, 3) == 0) {
          level_.Bomb({x, kGroundTop + 0.55f});
        } else {
          const float y = Uniform(-2.4f, 0.8f), w = Uniform(1.4f, 2.4f);
          Wall({x, y - 0.75f}, {w, 0.4f});
          level_.Bomb({x, y});
        }
        Taken({x, 0}, {1, 1});
        break;
      }
      case Threat::zapper: {
        // A post beside the dog that the bees die on.
        const float x = dog.x + s * Uniform(1.1f, 1.7f);
        const int tall = random_.Range(1, 3);
        for (int k = 0; k < tall; ++k) level_.Zapper({x, kGroundTop + 0.48f + 0.95f * static_cast<float>(k)});
        Taken({x, kGroundTop + 0.95f * static_cast<float>(tall) / 2},
              {0.9f, 0.95f * static_cast<float>(tall)});
        break;
      }
      case Threat::sweep: {
        const float y = dog.y + Uniform(1.9f, 2.8f);
        const float from = dog.x - s * Uniform(2.4f, 3.4f), to = dog.x + s * Uniform(2.0f, 3.0f);
        const float width = Uniform(0.7f, 1.0f);
        level_.Shuttle({from, y}, true, to * 0.8f, Uniform(1.4f, 2.4f), width);
        // The plank's whole way is kept clear of hives.
        Taken({(from + to) / 2, y}, {std::abs(to - from) + width, 0.6f});
        break;
      }
      case Threat::press: {
        const float w = Uniform(0.6f, 0.9f), top = dog.y + Uniform(3.4f, 5),
                    bottom = dog.y + Uniform(1.4f, 2.0f);
        level_.Shuttle({dog.x, top}, false, bottom * 0.8f, Uniform(1.2f, 2.0f), w);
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
        const float x = dog.x + s * Uniform(1.2f, 2.4f), y = std::min(3.5f, dog.y + Uniform(3, 5.5f));
        Wall({x + s * 0.6f, y - 0.9f}, {Uniform(1.4f, 2.2f), 0.4f}, s * Uniform(6, 14));
        level_.Boulder({x, y});
        Taken({x, y}, {1, 1});
        break;
      }
      case Threat::blackHole: {
        float x = dog.x + s * Uniform(2.4f, 3.6f);
        if (std::abs(x) > kReach) x = dog.x - s * Uniform(2.4f, 3.6f);
        level_.BlackHole({std::clamp(x, -kReach, kReach), dog.y + Uniform(0.2f, 1.4f)});
        break;
      }
      case Threat::fan: {
        // At one side of the view, blowing across the dog.
        const float at = dog.x > 0 ? -1.f : 1.f;
        const std::string dogName = level_.dogs().front();
        std::vector<std::string> bodies;
        if (random_.Range(0, 3) == 0) bodies.push_back(dogName);
        level_.Fan({at * 4.1f, Uniform(-3.9f, -2.2f)}, at * -90, {-at * Uniform(30, 60), 0}, bodies);
        break;
      }
      case Threat::iceShelter: {
        const float half = Uniform(1.0f, 1.4f), h = Uniform(1.2f, 1.6f);
        for (float side : {-1.f, 1.f}) level_.Ice({dog.x + side * half, kGroundTop + h / 2}, {0.4f, h});
        level_.Ice({dog.x, kGroundTop + h + 0.2f}, {2 * half + 0.4f, 0.45f});
        Taken({dog.x, kGroundTop + h / 2}, {2 * half + 0.8f, h + 0.6f});
        break;
      }
      case Threat::noDrawZone: {
        const Vec2 size{Uniform(1.8f, 3.4f), Uniform(1.2f, 2.4f)};
        const Vec2 at = random_.Range(0, 2) == 0
                            ? Vec2{dog.x + Uniform(-0.5f, 0.5f), dog.y + 0.8f + size.y / 2}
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
  std::vector<Vec2> dogs_;
  std::vector<Box> solids_;
};

}  // namespace

void BuildPlan(const LevelPlan& plan, engine::Random& random, LevelBuilder& level) {
  Site(plan, random, level).Build();
}

}  // namespace inkwall
