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
#include "engine/render/sdl/sdl_color.h"
#include "engine/render/sdl/sprite_blit.h"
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
  // Integer division gives the row and the remainder the column: index 5 is column 2 of row 1, so
  // {1, 0.5}, the right edge at half height.
  const int index = static_cast<int>(alignment);
  return {static_cast<float>(index % 3) / 2, static_cast<float>(index / 3) / 2};
}

// The point on the rectangle's border in the direction `radians` clockwise from straight up.
Vec2 BorderPoint(Vec2 centre, Vec2 half, float radians) {
  // The nearer border along the direction wins. With half {50, 20} at 45 degrees tx is about 70.7
  // and ty 28.3, so the point lies 20 right of and 20 above the centre; straight up, no side is
  // ever reached and ty decides.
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

}  // namespace

// The letterbox is copied, so a painter keeps the one it was made with; the renderer and both
// caches are borrowed and must outlive it.
UiPainter::UiPainter(SDL_Renderer* renderer, SpriteCache& sprites, TextCache& texts, const Letterbox& box)
    : renderer_(renderer), sprites_(sprites), texts_(texts), box_(box) {}

SDL_FRect UiPainter::ToOutput(const Rect& r) const {
  // Screen y grows upwards and output y downwards, so the top-left corner comes from the smallest
  // x and the largest y.
  const Vec2 topLeft = box_.FromScreen({r.min.x, r.max().y});
  const Vec2 bottomRight = box_.FromScreen({r.max().x, r.min.y});
  return {topLeft.x, topLeft.y, bottomRight.x - topLeft.x, bottomRight.y - topLeft.y};
}

void UiPainter::Draw(Scene& scene) {
  for (const Canvas* canvas : CanvasOrder::Canvases(scene))
    CanvasOrder::ForEachInTree(*canvas, [&](const Object& object) { DrawElement(object, *canvas); });
}

void UiPainter::Sign(Scene& scene, FrameSignature& s) const {
  s.Add(box_.view().x).Add(box_.view().y).Add(box_.view().w).Add(box_.view().h);
  for (const Canvas* canvas : CanvasOrder::Canvases(scene)) {
    s.Add(canvas->scaleFactor());
    CanvasOrder::ForEachInTree(*canvas, [&](const Object& object) {
      const auto* element = object.GetComponent<RectTransform>();
      if (!element) return;
      const Rect rect = element->screenRect();
      s.Add(rect.min).Add(rect.size);
      for (const auto& component : object.components()) {
        if (component->destroyed() || !component->enabled()) continue;
        if (const auto* image = dynamic_cast<const Image*>(component.get())) {
          const auto* button = image->GetComponent<Button>();
          // The leading 1 here and 2 for a text keep the two kinds apart when the values after
          // them happen to match.
          s.Add(1).Add(image->sprite).Add(image->color).Add(image->fillAmount()).Add(image->fillMethod);
          s.Add(button && button->pressed()).Add(button && !button->interactable);
          if (button) s.Add(button->disabledColor);
          const AnimationPose pose = PoseOf(*image);
          s.Add(image->transform().rotation())
              .Add(pose.offset)
              .Add(pose.rotation)
              .Add(pose.scale)
              .Add(pose.alpha);
          s.Add(pose.sprite);
        } else if (const auto* text = dynamic_cast<const Text*>(component.get())) {
          s.Add(2).Add(text->text).Add(text->fontSize).Add(text->color).Add(text->alignment);
        }
      }
    });
  }
}

void UiPainter::DrawElement(const Object& object, const Canvas& canvas) {
  const auto* element = object.GetComponent<RectTransform>();
  if (!element) return;
  const SDL_FRect where = ToOutput(element->screenRect());
  for (const auto& component : object.components()) {
    if (component->destroyed() || !component->enabled()) continue;
    if (const auto* image = dynamic_cast<const Image*>(component.get()))
      DrawImage(*image, where, canvas);
    else if (const auto* text = dynamic_cast<const Text*>(component.get()))
      DrawText(*text, where, canvas);
  }
}

void UiPainter::DrawImage(const Image& image, const SDL_FRect& placed, const Canvas& canvas) {
  const float fill = image.fillAmount();
  if (fill <= 0 || placed.w <= 0 || placed.h <= 0) return;
  const AnimationPose pose = PoseOf(image);
  // The pose grows the rectangle about its centre and moves it, y up in canvas units.
  const float unit = canvas.scaleFactor() * box_.screenScale();
  // With width 100 and pose.scale 1.2, x moves by 100 * (1 - 1.2) / 2 = -10 and the width becomes
  // 120, so the centre stays put. The y offset is subtracted because output y grows downwards.
  const SDL_FRect where{placed.x + placed.w * (1 - pose.scale) / 2 + pose.offset.x * unit,
                        placed.y + placed.h * (1 - pose.scale) / 2 - pose.offset.y * unit,
                        placed.w * pose.scale, placed.h * pose.scale};
  // A pose scaled to zero shows nothing, and DrawRadial divides by this width and height.
  if (where.w <= 0 || where.h <= 0) return;

  Color color = image.color;
  color.a *= pose.alpha;
  if (const auto* button = image.GetComponent<Button>()) {
    // Both button effects can apply at once: the pressed shade comes first and disabledColor
    // multiplies the result, alpha included.
    if (button->pressed()) color = Darkened(color, kPressedShade);
    if (!button->interactable) {
      const Color& d = button->disabledColor;
      color = {color.r * d.r, color.g * d.g, color.b * d.b, color.a * d.a};
    }
  }
  const SDL_Color tint = ToSdlColor(color);

  SpriteTexture texture;
  const std::string& sprite = pose.sprite.empty() ? image.sprite : pose.sprite;
  if (!sprite.empty()) {
    texture = sprites_.Texture(sprite, {where.w, where.h});
    // A named sprite without a texture draws nothing, while an empty name goes on to be drawn as a
    // plain shape.
    if (!texture.texture) return;
  }
  // World angles turn counter-clockwise; SDL's clockwise.
  const double angle = -std::fmod(image.transform().rotation() + pose.rotation, 360.0f);
  // A full turn leaves the angle at zero and takes the unturned path. Given no centre, SDL turns
  // about the middle of `where`.
  if (texture.texture && fill >= 1 && angle != 0) {
    SpriteBlit::Tint(texture, tint);
    SDL_RenderCopyExF(renderer_, texture.texture, nullptr, &where, angle, nullptr, SDL_FLIP_NONE);
    return;
  }
  if (image.fillMethod == FillMethod::Radial360 && fill < 1) {
    DrawRadial(image, texture, where, tint);
    return;
  }

  // Horizontal fills keep the left part, vertical ones the bottom part; the texture is cut
  // the same way, not squeezed.
  const float keepX = image.fillMethod == FillMethod::Horizontal ? fill : 1;
  const float keepY = image.fillMethod == FillMethod::Vertical ? fill : 1;
  if (!texture.texture) {
    // For height 80 filled vertically to 0.25, the top moves down by 60 and 20 remain at the
    // bottom.
    const SDL_FRect shown{where.x, where.y + where.h * (1 - keepY), where.w * keepX, where.h * keepY};
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, tint.r, tint.g, tint.b, tint.a);
    SDL_RenderFillRectF(renderer_, &shown);
    return;
  }
  // The kept part is whole texture pixels, and the rectangle shows exactly that part.
  const SDL_FRect whole = SpriteBlit::Snapped(where, texture);
  // A texture 64 wide filled to 0.3 keeps lround(19.2) = 19 columns, and the shown width is 19/64
  // of the whole, so texture pixels keep their scale as the fill changes.
  const int keptW = static_cast<int>(std::lround(texture.width * keepX));
  const int keptH = static_cast<int>(std::lround(texture.height * keepY));
  const SDL_Rect source{0, texture.height - keptH, keptW, keptH};
  const float shownW = whole.w * static_cast<float>(keptW) / static_cast<float>(texture.width);
  const float shownH = whole.h * static_cast<float>(keptH) / static_cast<float>(texture.height);
  const SDL_FRect shown{whole.x, whole.y + whole.h - shownH, shownW, shownH};
  SpriteBlit::Tint(texture, tint);
  SDL_RenderCopyF(renderer_, texture.texture, &source, &shown);
}

void UiPainter::DrawRadial(const Image& image, const SpriteTexture& texture, const SDL_FRect& where,
                           SDL_Color tint) {
  // A fan from the centre, clockwise from the top, through each corner the sweep passes.
  const Vec2 half{where.w / 2, where.h / 2};
  const Vec2 centre{where.x + half.x, where.y + half.y};
  const float end = image.fillAmount() * 2 * std::numbers::pi_v<float>;
  // The angle from straight up to the top-right corner, hence x before y; the other three corners
  // mirror it. A square gives 45 degrees and corners at 45, 135, 225 and 315.
  const float corner = std::atan2(half.x, half.y);
  std::vector<float> angles{0};
  for (float a : {corner, std::numbers::pi_v<float> - corner, std::numbers::pi_v<float> + corner,
                  2 * std::numbers::pi_v<float> - corner})
    if (a < end) angles.push_back(a);
  angles.push_back(end);

  // Texture coordinates are the point's fraction of the rectangle, so the sweep cuts the sprite
  // and does not bend it.
  auto vertex = [&](Vec2 p) {
    return SDL_Vertex{{p.x, p.y}, tint, {(p.x - where.x) / where.w, (p.y - where.y) / where.h}};
  };
  std::vector<SDL_Vertex> vertices{vertex(centre)};
  std::vector<int> indices;
  for (float a : angles) vertices.push_back(vertex(BorderPoint(centre, half, a)));
  // For a square filled to one half the angles are 0, 45, 135 and 180 degrees: five vertices with
  // the centre, and three triangles sharing vertex 0.
  for (int i = 1; i + 1 < static_cast<int>(vertices.size()); ++i)
    indices.insert(indices.end(), {0, i, i + 1});
  // Geometry carries the tint in its vertices, and a fan of an opaque sprite still blends.
  if (texture.texture) {
    SDL_SetTextureColorMod(texture.texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture.texture, 255);
    SDL_SetTextureBlendMode(texture.texture, SDL_BLENDMODE_BLEND);
  }
  SDL_RenderGeometry(renderer_, texture.texture, vertices.data(), static_cast<int>(vertices.size()),
                     indices.data(), static_cast<int>(indices.size()));
}

void UiPainter::DrawText(const Text& text, const SDL_FRect& where, const Canvas& canvas) {
  // Text grows and shrinks with its element and every element above it, as images do. It is
  // set at the height it shows, so that it stays sharp at any scale; a scale wider than it
  // is tall stretches the letters across.
  const auto* element = text.GetComponent<RectTransform>();
  const Vec2 scale = glm::abs(element ? element->scaleInCanvas() : Vec2{1, 1});
  if (scale.x <= 0 || scale.y <= 0) return;
  const float pixels =
      static_cast<float>(text.fontSize) * canvas.scaleFactor() * box_.screenScale() * scale.y;
  const auto label = texts_.Get(text.text, static_cast<int>(std::lround(pixels)), ToSdlColor(text.color),
                                LinesOf(text.alignment));
  if (!label.texture) return;
  const Vec2 placement = PlacementOf(text.alignment);
  const float w = static_cast<float>(label.width) * scale.x / scale.y, h = static_cast<float>(label.height);
  const SDL_FRect shown{where.x + (where.w - w) * placement.x, where.y + (where.h - h) * placement.y, w, h};
  SDL_RenderCopyF(renderer_, label.texture, nullptr, &shown);
}

}  // namespace engine
