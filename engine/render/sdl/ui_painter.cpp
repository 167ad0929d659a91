#include "engine/render/sdl/ui_painter.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <numbers>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/render/animator.h"
#include "engine/render/screen.h"
#include "engine/render/sdl/pixel_turn.h"
#include "engine/render/sdl/sdl_color.h"
#include "engine/render/sdl/sprite_cache.h"
#include "engine/render/sdl/text_cache.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_order.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace engine {
namespace {

LineAlignment LinesOf(TextAlignment alignment) {
  switch (alignment) {
    case TextAlignment::UpperLeft:
    case TextAlignment::MiddleLeft:
    case TextAlignment::LowerLeft:
      return LineAlignment::Left;
    case TextAlignment::UpperRight:
    case TextAlignment::MiddleRight:
    case TextAlignment::LowerRight:
      return LineAlignment::Right;
    default:
      return LineAlignment::Center;
  }
}

// Where a label's top-left corner goes, as fractions of the room left around it; the
// alignments are listed row by row from the top, left to right within a row.
Vec2 PlacementOf(TextAlignment alignment) {
  const int index = static_cast<int>(alignment);
  return {static_cast<float>(index % 3) / 2, static_cast<float>(index / 3) / 2};
}

// The point on the rectangle's border in the direction `radians` clockwise from straight up.
Vec2 BorderPoint(Vec2 centre, Vec2 half, float radians) {
  const Vec2 direction{std::sin(radians), -std::cos(radians)};
  const float tx = direction.x != 0 ? half.x / std::abs(direction.x) : INFINITY;
  const float ty = direction.y != 0 ? half.y / std::abs(direction.y) : INFINITY;
  return centre + direction * std::min(tx, ty);
}

// How an animator on the image's object poses its drawing; the plain pose without one.
AnimationPose PoseOf(const Image& image) {
  const Animator* animator = image.GetComponent<Animator>();
  return animator && animator->isActiveAndEnabled() ? animator->Pose() : AnimationPose{};
}

// A texture's own size on whole pixels, centred as near the rectangle's centre as whole
// pixels go.
SDL_Rect CentredIn(const SDL_FRect& r, int width, int height) {
  return {static_cast<int>(std::lround(r.x + (r.w - static_cast<float>(width)) / 2)),
          static_cast<int>(std::lround(r.y + (r.h - static_cast<float>(height)) / 2)), width, height};
}

// The whole pixels nearest the rectangle's edges.
SDL_Rect Rounded(const SDL_FRect& r) {
  const int x = static_cast<int>(std::lround(r.x)), y = static_cast<int>(std::lround(r.y));
  return {x, y, static_cast<int>(std::lround(r.x + r.w)) - x, static_cast<int>(std::lround(r.y + r.h)) - y};
}

}  // namespace

UiPainter::UiPainter(SpriteCache& sprites, TextCache& texts, const Letterbox& box)
    : sprites_(sprites), texts_(texts), box_(box) {}

SDL_FRect UiPainter::ToOutput(const Rect& r) const {
  const Vec2 topLeft = box_.FromScreen({r.min.x, r.max().y});
  const Vec2 bottomRight = box_.FromScreen({r.max().x, r.min.y});
  return {topLeft.x, topLeft.y, bottomRight.x - topLeft.x, bottomRight.y - topLeft.y};
}

void UiPainter::List(Scene& scene, DrawList& list) {
  for (const Canvas* canvas : CanvasOrder::Canvases(scene))
    CanvasOrder::ForEachInTree(*canvas, [&](const Object& object) { AddElement(object, *canvas, list); });
}

void UiPainter::AddElement(const Object& object, const Canvas& canvas, DrawList& list) {
  const auto* element = object.GetComponent<RectTransform>();
  if (!element) return;
  const SDL_FRect where = ToOutput(element->screenRect());
  for (const auto& component : object.components()) {
    if (component->destroyed() || !component->enabled()) continue;
    if (const auto* image = dynamic_cast<const Image*>(component.get()))
      AddImage(*image, where, canvas, list);
    else if (const auto* text = dynamic_cast<const Text*>(component.get()))
      AddText(*text, where, canvas, list);
  }
}

void UiPainter::AddImage(const Image& image, const SDL_FRect& placed, const Canvas& canvas, DrawList& list) {
  const float fill = image.fillAmount();
  if (fill <= 0 || placed.w <= 0 || placed.h <= 0) return;
  const AnimationPose pose = PoseOf(image);
  // The pose grows the rectangle about its centre and moves it, y up in canvas units.
  const float unit = canvas.scaleFactor() * box_.screenScale();
  const SDL_FRect where{placed.x + placed.w * (1 - pose.scale) / 2 + pose.offset.x * unit,
                        placed.y + placed.h * (1 - pose.scale) / 2 - pose.offset.y * unit,
                        placed.w * pose.scale, placed.h * pose.scale};
  if (where.w <= 0 || where.h <= 0) return;

  Color color = image.color;
  color.a *= pose.alpha;
  if (const auto* button = image.GetComponent<Button>()) {
    if (button->pressed()) color = Darkened(color, kPressedShade);
    if (!button->interactable) {
      const Color& d = button->disabledColor;
      color = {color.r * d.r, color.g * d.g, color.b * d.b, color.a * d.a};
    }
  }
  const SDL_Color tint = ToSdlColor(color);

  // Horizontal fills keep the left part, vertical ones the bottom part; the texture is cut
  // the same way, not squeezed.
  const float keepX = image.fillMethod == FillMethod::Horizontal ? fill : 1;
  const float keepY = image.fillMethod == FillMethod::Vertical ? fill : 1;
  const std::string& sprite = pose.sprite.empty() ? image.sprite : pose.sprite;
  if (sprite.empty()) {
    if (image.fillMethod == FillMethod::Radial360 && fill < 1) {
      AddRadial(image, {}, Rounded(where), tint, list);
      return;
    }
    list.AddFill(&image, 0,
                 Rounded({where.x, where.y + where.h * (1 - keepY), where.w * keepX, where.h * keepY}), tint);
    return;
  }
  // World angles turn counter-clockwise; SDL's clockwise.
  const SDL_Rect place = Rounded(where);
  const double angle = PixelTurn(-std::fmod(image.transform().rotation() + pose.rotation, 360.0f),
                                 std::max(place.w, 1), std::max(place.h, 1));
  const bool turned = fill >= 1 && angle != 0;
  const SpriteTexture texture = sprites_.Shown(sprite, {where.w, where.h}, turned);
  if (!texture.texture) return;
  const SDL_Rect whole = CentredIn(where, texture.width, texture.height);
  if (image.fillMethod == FillMethod::Radial360 && fill < 1) {
    AddRadial(image, texture, whole, tint, list);
    return;
  }
  const SpriteCache::Tinted tinted = sprites_.Tint(texture, tint);
  if (turned) {
    // Scaled to its place as it turns, unless it is within a pixel of it.
    const bool scaled = std::abs(texture.width - place.w) > 1 || std::abs(texture.height - place.h) > 1;
    list.AddCopy(&image, 0, tinted.texture, {0, 0, texture.width, texture.height}, scaled ? place : whole,
                 tinted.tint, angle);
    return;
  }
  // The kept part is whole texture pixels, shown one to one.
  const int keptW = static_cast<int>(std::lround(static_cast<float>(texture.width) * keepX));
  const int keptH = static_cast<int>(std::lround(static_cast<float>(texture.height) * keepY));
  if (keptW <= 0 || keptH <= 0) return;
  list.AddCopy(&image, 0, tinted.texture, {0, texture.height - keptH, keptW, keptH},
               {whole.x, whole.y + whole.h - keptH, keptW, keptH}, tinted.tint);
}

void UiPainter::AddRadial(const Image& image, const SpriteTexture& texture, const SDL_Rect& where,
                          SDL_Color tint, DrawList& list) {
  // A fan from the centre, clockwise from the top, through each corner the sweep passes.
  const Vec2 half{static_cast<float>(where.w) / 2, static_cast<float>(where.h) / 2};
  const Vec2 centre{static_cast<float>(where.x) + half.x, static_cast<float>(where.y) + half.y};
  const float end = image.fillAmount() * 2 * std::numbers::pi_v<float>;
  const float corner = std::atan2(half.x, half.y);
  std::vector<float> angles{0};
  for (float a : {corner, std::numbers::pi_v<float> - corner, std::numbers::pi_v<float> + corner,
                  2 * std::numbers::pi_v<float> - corner})
    if (a < end) angles.push_back(a);
  angles.push_back(end);

  const float w = static_cast<float>(where.w), h = static_cast<float>(where.h);
  auto vertex = [&](Vec2 p) {
    return SDL_Vertex{
        {p.x, p.y}, tint, {(p.x - static_cast<float>(where.x)) / w, (p.y - static_cast<float>(where.y)) / h}};
  };
  std::vector<SDL_Vertex> vertices{vertex(centre)};
  std::vector<int> indices;
  for (float a : angles) vertices.push_back(vertex(BorderPoint(centre, half, a)));
  for (int i = 1; i + 1 < static_cast<int>(vertices.size()); ++i)
    indices.insert(indices.end(), {0, i, i + 1});
  // Geometry carries the tint in its vertices, and a fan of an opaque sprite still blends.
  list.AddOwnTriangles(&image, 0, texture, vertices, indices, SDL_BLENDMODE_BLEND);
}

void UiPainter::AddText(const Text& text, const SDL_FRect& where, const Canvas& canvas, DrawList& list) {
  // Text grows and shrinks with its element and every element above it, as images do. It is
  // set at the height it shows, so that it stays sharp at any scale; a scale wider than it
  // is tall stretches the letters across.
  const auto* element = text.GetComponent<RectTransform>();
  const Vec2 scale = glm::abs(element ? element->scaleInCanvas() : Vec2{1, 1});
  if (scale.x <= 0 || scale.y <= 0) return;
  const float pixels =
      static_cast<float>(text.fontSize) * canvas.scaleFactor() * box_.screenScale() * scale.y;
  auto label = texts_.Get(text.text, static_cast<int>(std::lround(pixels)), ToSdlColor(text.color),
                          LinesOf(text.alignment));
  if (!label.texture) return;
  const int w =
      std::max(1, static_cast<int>(std::lround(static_cast<float>(label.width) * scale.x / scale.y)));
  if (w != label.width) label = texts_.Stretched(label, w, label.height);
  const Vec2 placement = PlacementOf(text.alignment);
  const SDL_Rect shown{
      static_cast<int>(std::lround(where.x + (where.w - static_cast<float>(label.width)) * placement.x)),
      static_cast<int>(std::lround(where.y + (where.h - static_cast<float>(label.height)) * placement.y)),
      label.width, label.height};
  list.AddCopy(&text, 0, label, {0, 0, label.width, label.height}, shown, {255, 255, 255, 255});
}

}  // namespace engine
