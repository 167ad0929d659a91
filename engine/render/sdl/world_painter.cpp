/*
 * Paints the world part of a scene: sprites, lines and texts, sorted by layer and order and
 * clipped to the camera's view. The constructor takes its values from the camera and letterbox
 * once, so a painter serves one camera pose. Draw gets the sorted list from Ordered, collects the
 * mask rectangles and then dispatches each renderer; sprites go through Place, which settles
 * texture, colour, position and angle, and which OpaqueFirst also uses. Sign adds the inputs of
 * that drawing to a signature, so a new input to Draw belongs there as well.
 */
#include "engine/render/sdl/world_painter.h"

#include <algorithm>
#include <cmath>
#include <glm/trigonometric.hpp>

#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/render/animator.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/render/sdl/line_painter.h"
#include "engine/render/sdl/mask_regions.h"
#include "engine/render/sdl/sdl_color.h"
#include "engine/render/sdl/sorting_layers.h"
#include "engine/render/sdl/sprite_blit.h"
#include "engine/render/sdl/sprite_cache.h"
#include "engine/render/sprite_mask.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_renderer.h"

namespace engine {
namespace {

SDL_Rect WholePixels(const SDL_FRect& r) {
  // Rounded outwards so that no touched pixel is lost: x -0.5 with width 2 ends at 1.5 and gives x
  // -1, width 3. A plain cast would turn -0.5 into 0.
  const int x = static_cast<int>(std::floor(r.x)), y = static_cast<int>(std::floor(r.y));
  return {x, y, static_cast<int>(std::ceil(r.x + r.w)) - x, static_cast<int>(std::ceil(r.y + r.h)) - y};
}

// The whole pixels a rectangle covers once turned by `degrees` about its centre.
SDL_Rect Reach(const SDL_FRect& where, double degrees) {
  const double radians = glm::radians(degrees);
  const float c = static_cast<float>(std::abs(std::cos(radians))),
              s = static_cast<float>(std::abs(std::sin(radians)));
  // The bounding box of the turned rectangle: 100 by 20 at 30 degrees needs about 96.6 by 67.3,
  // around the same centre.
  const float w = where.w * c + where.h * s, h = where.w * s + where.h * c;
  const float x = where.x + where.w / 2 - w / 2, y = where.y + where.h / 2 - h / 2;
  return WholePixels({x, y, w, h});
}

}  // namespace

// A view 1000 pixels high with orthographicSize 5 shows 10 units, so pixelsPerUnit_ is 100.
WorldPainter::WorldPainter(SDL_Renderer* renderer, SpriteCache& sprites, LinePainter& lines, TextCache& texts,
                           const Camera& camera, const Letterbox& box)
    : renderer_(renderer),
      sprites_(sprites),
      lines_(lines),
      texts_(texts),
      view_(WholePixels(box.view())),
      pixelsPerUnit_(box.view().h / (2 * camera.orthographicSize)),
      worldToOutput_(box.viewportToOutput() * camera.worldToViewport()),
      cameraRotation_(camera.transform().rotation()) {}

std::vector<WorldPainter::Ranked> WorldPainter::InDrawingOrder(Scene& scene) {
  // Each layer's rank is looked up once, not at every comparison of the sort.
  std::vector<Ranked> drawn;
  for (Renderer* r : scene.FindObjectsOfType<Renderer>())
    if (r->visible()) drawn.push_back({SortingLayers::Rank(r->sortingLayer), r->sortingOrder, r});
  // Stable, so renderers with equal layer and order keep the order they were found in, and
  // overlaps do not swap when others come or go.
  std::stable_sort(drawn.begin(), drawn.end(), [](const Ranked& a, const Ranked& b) {
    return a.layer != b.layer ? a.layer < b.layer : a.order < b.order;
  });
  return drawn;
}

AnimationPose WorldPainter::PoseOf(const SpriteRenderer& sprite) {
  // An animator on the same object poses the drawing, never the transform.
  const Animator* animator = sprite.GetComponent<Animator>();
  return animator && animator->isActiveAndEnabled() ? animator->Pose() : AnimationPose{};
}

void WorldPainter::Sign(Scene& scene, FrameSignature& s) const {
  s.Add(worldToOutput_).Add(cameraRotation_).Add(pixelsPerUnit_);
  s.Add(view_.x).Add(view_.y).Add(view_.w).Add(view_.h);
  for (SpriteMask* mask : scene.FindObjectsOfType<SpriteMask>()) {
    if (!mask->isActiveAndEnabled()) continue;
    const Transform& t = mask->transform();
    s.Add(mask->sprite).Add(t.position()).Add(t.rotation()).Add(t.lossyScale());
  }
  for (const Ranked& r : InDrawingOrder(scene)) {
    s.Add(r.layer).Add(r.order);
    const Transform& t = r.renderer->transform();
    if (auto* sprite = dynamic_cast<SpriteRenderer*>(r.renderer)) {
      const AnimationPose pose = PoseOf(*sprite);
      s.Add(1).Add(sprite->sprite).Add(pose.sprite).Add(pose.offset).Add(pose.rotation).Add(pose.scale);
      s.Add(pose.alpha).Add(t.position()).Add(t.rotation()).Add(t.lossyScale()).Add(sprite->color);
      s.Add(sprite->flipX).Add(sprite->flipY).Add(sprite->maskInteraction);
    } else if (auto* line = dynamic_cast<LineRenderer*>(r.renderer)) {
      s.Add(2).Add(line->pointsToWorld()).Add(line->startWidth).Add(line->endWidth);
      // The count goes in before the points, so that lists of different lengths cannot read alike
      // by running into the values after them.
      s.Add(line->startColor).Add(line->endColor).Add(line->positionCount());
      for (Vec2 p : line->positions()) s.Add(p);
    } else if (auto* text = dynamic_cast<TextRenderer*>(r.renderer)) {
      s.Add(3).Add(text->text).Add(text->size).Add(text->color).Add(t.position()).Add(t.lossyScale());
    }
  }
}

const std::vector<WorldPainter::Ranked>& WorldPainter::Ordered(Scene& scene) {
  // The first call sorts and later ones reuse the list, so OpaqueFirst and Draw share one sort. It
  // holds plain pointers, so the renderers must not be destroyed in between.
  if (!ordered_) ordered_ = InDrawingOrder(scene);
  return *ordered_;
}

void WorldPainter::Draw(Scene& scene) {
  const std::vector<Ranked>& drawn = Ordered(scene);
  // Must come before the first sprite, since DrawSpriteClipped reads both mask lists.
  CollectMasks(scene);

  SDL_RenderSetClipRect(renderer_, &view_);
  for (const Ranked& r : drawn) {
    if (auto* sprite = dynamic_cast<SpriteRenderer*>(r.renderer))
      DrawSprite(*sprite);
    else if (auto* line = dynamic_cast<LineRenderer*>(r.renderer))
      DrawLine(*line);
    else if (auto* text = dynamic_cast<TextRenderer*>(r.renderer))
      DrawText(*text);
  }
  SDL_RenderSetClipRect(renderer_, nullptr);
}

void WorldPainter::CollectMasks(Scene& scene) {
  std::vector<SDL_Rect> masks;
  for (SpriteMask* mask : scene.FindObjectsOfType<SpriteMask>()) {
    if (!mask->isActiveAndEnabled()) continue;
    const auto natural = sprites_.NaturalSize(mask->sprite);
    if (!natural) continue;
    const Transform& t = mask->transform();
    // Half the mask's size in world units. A negative scale gives negative halves, which only
    // swaps corners, and the minimum and maximum below undo that.
    const Vec2 half = *natural / kSpritePixelsPerUnit * t.lossyScale() / 2.0f;
    // The corners turn with the object but do not scale again: lossyScale already did.
    const Affine2 toOutput = worldToOutput_ * Affine2::TRS(t.position(), t.rotation(), {1, 1});
    // Starting from infinities lets the first corner set both ends.
    Vec2 low{INFINITY, INFINITY}, high{-INFINITY, -INFINITY};
    for (Vec2 corner :
         {Vec2{-half.x, -half.y}, Vec2{half.x, -half.y}, Vec2{half.x, half.y}, Vec2{-half.x, half.y}}) {
      const Vec2 out = toOutput.Apply(corner);
      low = glm::min(low, out);
      high = glm::max(high, out);
    }
    // The mask acts as the upright box around its turned corners, not as its picture: a square
    // turned by 45 degrees masks a box about 1.41 times its side.
    masks.push_back(WholePixels({low.x, low.y, high.x - low.x, high.y - low.y}));
  }
  insideMasks_.clear();
  for (const SDL_Rect& mask : masks) {
    SDL_Rect inside;
    // Masks out of view are dropped; with none left, a sprite visible only inside masks is not
    // drawn at all.
    if (SDL_IntersectRect(&mask, &view_, &inside)) insideMasks_.push_back(inside);
  }
  outsideMasks_ = MaskRegions::Outside(view_, masks);
}

std::optional<WorldPainter::Placed> WorldPainter::Place(const SpriteRenderer& sprite) {
  const AnimationPose pose = PoseOf(sprite);
  const std::string& name = pose.sprite.empty() ? sprite.sprite : pose.sprite;
  if (name.empty()) return std::nullopt;
  const Transform& t = sprite.transform();
  const Vec2 scale = t.lossyScale();
  // The size takes the absolute scale; the sign of the object's scale becomes a flip further down.
  const auto [texture, size] =
      sprites_.TextureScaled(name, glm::abs(scale * pose.scale) * (pixelsPerUnit_ / kSpritePixelsPerUnit));
  if (!texture.texture) return std::nullopt;

  Color color = sprite.color;
  color.a *= pose.alpha;
  // A negative scale mirrors like a flip; two of them cancel.
  const bool mirrorX = sprite.flipX != (scale.x < 0), mirrorY = sprite.flipY != (scale.y < 0);
  const auto flip =
      static_cast<SDL_RendererFlip>((mirrorX ? SDL_FLIP_HORIZONTAL : 0) | (mirrorY ? SDL_FLIP_VERTICAL : 0));
  // The pose offset is in world units and is neither turned nor scaled by the object.
  const Vec2 centre = ToOutput(t.position() + pose.offset);
  const SDL_FRect where =
      SpriteBlit::Snapped({centre.x - size.x / 2, centre.y - size.y / 2, size.x, size.y}, texture);
  // World angles turn counter-clockwise with y up; SDL's turn clockwise with y down.
  const double angle = -(t.rotation() + pose.rotation - cameraRotation_);
  return Placed{texture, ToSdlColor(color), where, angle, flip};
}

// True when the first renderer drawn covers the whole view with opaque pixels, so nothing behind
// it can show. An empty scene, a mask interaction, a missing texture or a see-through tint gives
// false.
bool WorldPainter::OpaqueFirst(Scene& scene) {
  const std::vector<Ranked>& drawn = Ordered(scene);
  if (drawn.empty()) return false;
  const auto* sprite = dynamic_cast<const SpriteRenderer*>(drawn.front().renderer);
  if (!sprite || sprite->maskInteraction != SpriteMaskInteraction::None) return false;
  const std::optional<Placed> placed = Place(*sprite);
  // Whole turns such as -720 leave a remainder of 0 and pass; other angles are refused, even where
  // the turned sprite would still cover the view.
  if (!placed || !placed->texture.opaque || placed->tint.a != 255 || std::fmod(placed->angle, 360.0) != 0)
    return false;
  const SDL_FRect& w = placed->where;
  return w.x <= view_.x && w.y <= view_.y && w.x + w.w >= view_.x + view_.w && w.y + w.h >= view_.y + view_.h;
}

void WorldPainter::DrawSprite(const SpriteRenderer& sprite) {
  const std::optional<Placed> placed = Place(sprite);
  if (!placed) return;
  SpriteBlit::Tint(placed->texture, placed->tint);
  DrawSpriteClipped(sprite, placed->texture, placed->where, placed->angle, placed->flip);
}

void WorldPainter::DrawSpriteClipped(const SpriteRenderer& sprite, const SpriteTexture& texture,
                                     const SDL_FRect& where, double angle, SDL_RendererFlip flip) {
  // Only the pieces the turned sprite reaches: on a software renderer each draw of a turned
  // sprite turns it again, however little of it a piece lets through.
  const SDL_Rect reach = Reach(where, angle);
  if (sprite.maskInteraction == SpriteMaskInteraction::None) {
    // The view is the clip already.
    if (SDL_HasIntersection(&view_, &reach))
      SDL_RenderCopyExF(renderer_, texture.texture, nullptr, &where, angle, nullptr, flip);
    return;
  }
  const std::vector<SDL_Rect>& clips =
      sprite.maskInteraction == SpriteMaskInteraction::VisibleInsideMask ? insideMasks_ : outsideMasks_;
  bool clipped = false;
  for (const SDL_Rect& clip : clips) {
    if (!SDL_HasIntersection(&clip, &reach)) continue;
    // One draw per piece: each clip lets through just its own part of the same whole sprite.
    SDL_RenderSetClipRect(renderer_, &clip);
    SDL_RenderCopyExF(renderer_, texture.texture, nullptr, &where, angle, nullptr, flip);
    clipped = true;
  }
  // Later renderers rely on the view clip that Draw set, so it is restored if a piece replaced it.
  if (clipped) SDL_RenderSetClipRect(renderer_, &view_);
}

void WorldPainter::DrawLine(const LineRenderer& line) {
  lines_.Draw(line, worldToOutput_, pixelsPerUnit_, view_);
}

void WorldPainter::DrawText(const TextRenderer& text) {
  // Only the vertical scale counts: size 0.5, scale -2 and 100 pixels per unit give 100 pixels.
  // The label is drawn upright and unmirrored whatever the object's rotation.
  const float pixels = text.size * std::abs(text.transform().lossyScale().y) * pixelsPerUnit_;
  const auto label = texts_.Get(text.text, static_cast<int>(std::lround(pixels)), ToSdlColor(text.color),
                                LineAlignment::Center);
  if (!label.texture) return;
  const Vec2 centre = ToOutput(text.transform().position());
  const float w = static_cast<float>(label.width), h = static_cast<float>(label.height);
  const SDL_FRect where{centre.x - w / 2, centre.y - h / 2, w, h};
  SDL_RenderCopyF(renderer_, label.texture, nullptr, &where);
}

}  // namespace engine
