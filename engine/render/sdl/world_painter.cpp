/*
 * Turns a scene's visible renderers into draw list entries in output pixels. The constructor works
 * out the view, the scale and the camera's matrix once, so a painter that outlives a camera move
 * still draws the old view. List rebuilds the mask rectangles, then walks the renderers in sorted
 * order and sends each down the sprite, line or text path by its dynamic type. AddSprite relies on
 * those rectangles, so masks must be collected first.
 */
#include "engine/render/sdl/world_painter.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>

#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/render/animator.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/render/sdl/line_painter.h"
#include "engine/render/sdl/mask_regions.h"
#include "engine/render/sdl/pixel_turn.h"
#include "engine/render/sdl/sdl_color.h"
#include "engine/render/sdl/sorting_layers.h"
#include "engine/render/sdl/sprite_cache.h"
#include "engine/render/sprite_mask.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_renderer.h"

namespace engine {
namespace {

SDL_Rect WholePixels(const SDL_FRect& r) {
  // Rounds outward, so the result covers all of `r`: x 10.4 and width 5.2 end at 15.6, which gives
  // x 10 and width 6.
  const int x = static_cast<int>(std::floor(r.x)), y = static_cast<int>(std::floor(r.y));
  return {x, y, static_cast<int>(std::ceil(r.x + r.w)) - x, static_cast<int>(std::ceil(r.y + r.h)) - y};
}

// A texture's own size on whole pixels, centred as near `centre` as whole pixels go.
SDL_Rect Centred(Vec2 centre, int width, int height) {
  // The division is in floats to keep the half pixel of an odd size: width 5 around 100 starts at
  // 97.5, which lround takes to 98.
  return {static_cast<int>(std::lround(centre.x - static_cast<float>(width) / 2)),
          static_cast<int>(std::lround(centre.y - static_cast<float>(height) / 2)), width, height};
}

}  // namespace

// The caches and the line painter are held by reference and must outlive the painter; the camera
// is only read here. orthographicSize is half the view's height in world units, so a 720 pixel
// view at size 4.5 gives 80 pixels a unit.
WorldPainter::WorldPainter(SpriteCache& sprites, LinePainter& lines, TextCache& texts, const Camera& camera,
                           const Letterbox& box)
    : sprites_(sprites),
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
  // Renderers equal in layer and order keep the order the scene gave them, which is why the sort
  // has to be stable: otherwise overlapping sprites could swap places.
  std::stable_sort(drawn.begin(), drawn.end(), [](const Ranked& a, const Ranked& b) {
    return a.layer != b.layer ? a.layer < b.layer : a.order < b.order;
  });
  return drawn;
}

AnimationPose WorldPainter::PoseOf(const SpriteRenderer& sprite) {
  // An animator on the same object poses the drawing, never the transform.
  const Animator* animator = sprite.GetComponent<Animator>();
  // A disabled animator counts as none, and the default pose then goes through the same arithmetic
  // in AddSprite.
  return animator && animator->isActiveAndEnabled() ? animator->Pose() : AnimationPose{};
}

void WorldPainter::List(Scene& scene, DrawList& list) {
  CollectMasks(scene);
  for (const Ranked& r : InDrawingOrder(scene)) {
    // A renderer of some other type matches no branch and is skipped.
    if (auto* sprite = dynamic_cast<SpriteRenderer*>(r.renderer))
      AddSprite(*sprite, list);
    else if (auto* line = dynamic_cast<LineRenderer*>(r.renderer))
      lines_.Add(*line, worldToOutput_, pixelsPerUnit_, list);
    else if (auto* text = dynamic_cast<TextRenderer*>(r.renderer))
      AddText(*text, list);
  }
}

void WorldPainter::CollectMasks(Scene& scene) {
  std::vector<SDL_Rect> masks;
  for (SpriteMask* mask : scene.FindObjectsOfType<SpriteMask>()) {
    if (!mask->isActiveAndEnabled()) continue;
    const auto natural = sprites_.NaturalSize(mask->sprite);
    // A mask whose sprite has no known size cuts nothing, neither inside nor outside.
    if (!natural) continue;
    const Transform& t = mask->transform();
    // Half the mask's size in world units: 160 pixels at scale 2 is 160 / 80 * 2 / 2 = 2 units.
    const Vec2 half = *natural / kSpritePixelsPerUnit * t.lossyScale() / 2.0f;
    // The corners turn with the object but do not scale again: lossyScale already did.
    const Affine2 toOutput = worldToOutput_ * Affine2::TRS(t.position(), t.rotation(), {1, 1});
    // The infinities make the first corner set both bounds. All four corners are needed, since
    // after a turn or a mirroring scale any of them can be the outermost.
    Vec2 low{INFINITY, INFINITY}, high{-INFINITY, -INFINITY};
    for (Vec2 corner :
         {Vec2{-half.x, -half.y}, Vec2{half.x, -half.y}, Vec2{half.x, half.y}, Vec2{-half.x, half.y}}) {
      const Vec2 out = toOutput.Apply(corner);
      low = glm::min(low, out);
      high = glm::max(high, out);
    }
    masks.push_back(WholePixels({low.x, low.y, high.x - low.x, high.y - low.y}));
  }
  insideMasks_.clear();
  for (const SDL_Rect& mask : masks) {
    SDL_Rect inside;
    // Only the parts of masks that overlap the view are kept, so an empty insideMasks_ means that
    // no mask is on screen.
    if (SDL_IntersectRect(&mask, &view_, &inside)) insideMasks_.push_back(inside);
  }
  outsideMasks_ = MaskRegions::Outside(view_, masks);
}

void WorldPainter::AddSprite(const SpriteRenderer& sprite, DrawList& list) {
  // Inside no mask, a sprite that shows only inside masks shows nothing.
  if (sprite.maskInteraction == SpriteMaskInteraction::VisibleInsideMask && insideMasks_.empty()) return;
  const AnimationPose pose = PoseOf(sprite);
  // A frame named by the pose replaces the sprite's own name; an empty one leaves it.
  const std::string& name = pose.sprite.empty() ? sprite.sprite : pose.sprite;
  if (name.empty()) return;
  const Transform& t = sprite.transform();
  const Vec2 scale = t.lossyScale();
  // Output pixels for each natural pixel: at 120 pixels a unit and scale 1 it is 1.5, so a 100
  // pixel sprite is drawn 150 wide. The sign is dropped because a size can't be negative; the
  // object's own sign returns below as a flip.
  const Vec2 drawn = glm::abs(scale * pose.scale) * (pixelsPerUnit_ / kSpritePixelsPerUnit);
  const auto natural = sprites_.NaturalSize(name);
  if (!natural) return;
  // The expected size is needed before the texture is fetched, because the angle depends on it and
  // the fetch depends on whether the sprite is turned. It is at least one pixel, however small the
  // scale.
  const int approxW = std::max(1, static_cast<int>(std::lround(natural->x * drawn.x)));
  const int approxH = std::max(1, static_cast<int>(std::lround(natural->y * drawn.y)));
  // World angles turn counter-clockwise with y up; SDL's turn clockwise with y down.
  const double angle = PixelTurn(-(t.rotation() + pose.rotation - cameraRotation_), approxW, approxH);
  // Whole turns count as upright, so a sprite at 360 degrees is still copied one to one.
  const bool turned = std::fmod(angle, 360.0) != 0;
  const auto [texture, size] = sprites_.ShownScaled(name, drawn, turned);
  if (!texture.texture) return;
  // A turned texture is scaled to its size as it turns; any other goes on one to one.
  const bool scaled =
      turned && (std::abs(texture.width - approxW) > 1 || std::abs(texture.height - approxH) > 1);
  // A difference of one pixel is left to rounding: a turned texture 100 wide stays 100 when 101
  // was expected, but is stretched when 104 was.
  const int width = scaled ? approxW : texture.width, height = scaled ? approxH : texture.height;

  Color color = sprite.color;
  color.a *= pose.alpha;
  // A negative scale mirrors like a flip; two of them cancel.
  const bool mirrorX = sprite.flipX != (scale.x < 0), mirrorY = sprite.flipY != (scale.y < 0);
  const auto flip =
      static_cast<SDL_RendererFlip>((mirrorX ? SDL_FLIP_HORIZONTAL : 0) | (mirrorY ? SDL_FLIP_VERTICAL : 0));
  // The pose's offset is added in world units after the transform, so the object's rotation and
  // scale don't affect it.
  const SDL_Rect target = Centred(ToOutput(t.position() + pose.offset), width, height);
  // An unmasked sprite passes an empty span, meaning no clipping. A masked one with no pieces left
  // must therefore return before AddCopy, or it would be drawn whole.
  const std::span<const SDL_Rect> clips =
      sprite.maskInteraction == SpriteMaskInteraction::None                ? std::span<const SDL_Rect>{}
      : sprite.maskInteraction == SpriteMaskInteraction::VisibleInsideMask ? insideMasks_
                                                                           : outsideMasks_;
  // Outside masks that leave nothing of the view, nothing shows either.
  if (sprite.maskInteraction != SpriteMaskInteraction::None && clips.empty()) return;
  const SpriteCache::Tinted tinted = sprites_.Tint(texture, ToSdlColor(color));
  list.AddCopy(&sprite, 0, tinted.texture, {0, 0, texture.width, texture.height}, target, tinted.tint, angle,
               flip, clips);
}

void WorldPainter::AddText(const TextRenderer& text, DrawList& list) {
  // Only the vertical scale sets the text's height: size 0.5 at scale 1 and 80 pixels a unit is 40
  // pixels. The object's rotation is not used.
  const float pixels = text.size * std::abs(text.transform().lossyScale().y) * pixelsPerUnit_;
  const auto label = texts_.Get(text.text, static_cast<int>(std::lround(pixels)), ToSdlColor(text.color),
                                LineAlignment::Center);
  if (!label.texture) return;
  // The label already has its colour from the cache, so the white tint leaves it unchanged.
  list.AddCopy(&text, 0, label, {0, 0, label.width, label.height},
               Centred(ToOutput(text.transform().position()), label.width, label.height),
               {255, 255, 255, 255});
}

}  // namespace engine
