#include "engine/render/sdl/scene_renderer.h"

#include "engine/core/scene.h"
#include "engine/render/camera.h"
#include "engine/render/sdl/sdl_color.h"
#include "engine/render/sdl/ui_painter.h"
#include "engine/render/sdl/world_painter.h"

namespace engine {
namespace {

void Fill(SDL_Renderer* renderer, const Color& color, const SDL_FRect* area) {
  const SDL_Color c = ToSdlColor(color);
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer, c.r, c.g, c.b, c.a);
  if (area)
    SDL_RenderFillRectF(renderer, area);
  else
    SDL_RenderClear(renderer);
}

}  // namespace

SceneRenderer::SceneRenderer(SDL_Renderer* renderer, const SceneRendererDef& def)
    : renderer_(renderer),
      def_(def),
      sprites_(renderer, def.spriteFolder),
      texts_(renderer, def.fontFile),
      lines_(renderer) {}

void SceneRenderer::Draw(Scene& scene) {
  int width = 0, height = 0;
  SDL_GetRendererOutputSize(renderer_, &width, &height);
  view_ = Letterbox::Fit(width, height);
  const Letterbox box(view_);

  SDL_RenderSetClipRect(renderer_, nullptr);
  // Bars only where the picture leaves room for them: each full-screen fill costs a pass
  // over every pixel.
  const SDL_Rect clip{static_cast<int>(view_.x), static_cast<int>(view_.y), static_cast<int>(view_.w),
                      static_cast<int>(view_.h)};
  if (clip.x > 0 || clip.y > 0 || clip.w < width || clip.h < height) {
    Fill(renderer_, def_.bars, nullptr);
    Fill(renderer_, def_.background, &view_);
  } else {
    Fill(renderer_, def_.background, nullptr);
  }

  if (const Camera* camera = Camera::MainOf(scene)) WorldPainter(renderer_, sprites_, lines_, texts_, *camera, box).Draw(scene);
  SDL_RenderSetClipRect(renderer_, &clip);
  UiPainter(renderer_, sprites_, texts_, box).Draw(scene);
  SDL_RenderSetClipRect(renderer_, nullptr);
  texts_.EndFrame();
}

}  // namespace engine
