#include "engine/render/sdl/scene_renderer.h"

#include "engine/core/scene.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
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

SDL_FRect SceneRenderer::Fit() const {
  int width = 0, height = 0;
  SDL_GetRendererOutputSize(renderer_, &width, &height);
  return Letterbox::Fit(width, height);
}

FrameSignature SceneRenderer::Signature(Scene& scene, const SDL_FRect& view) {
  FrameSignature signature;
  const Letterbox box(view);
  // A texture made or replaced since (a sprite prepared at a better size) shows differently.
  signature.Add(sprites_.textureChanges());
  if (const Camera* camera = Camera::MainOf(scene))
    WorldPainter(renderer_, sprites_, lines_, texts_, *camera, box).Sign(scene, signature);
  UiPainter(renderer_, sprites_, texts_, box).Sign(scene, signature);
  return signature;
}

bool SceneRenderer::DrawIfChanged(Scene& scene) {
  const FrameSignature signature = Signature(scene, Fit());
  if (drawnSignature_ == signature) return false;
  Draw(scene);
  // Textures made while drawing change the next signature, so one more frame is drawn
  // with them in place; then it holds.
  drawnSignature_ = signature;
  return true;
}

void SceneRenderer::Prepare(std::vector<SpriteUse> uses) {
  prepared_.insert(prepared_.end(), std::make_move_iterator(uses.begin()),
                   std::make_move_iterator(uses.end()));
  preparedFor_ = 0;
  PrepareAt(Fit().h);
}

void SceneRenderer::PrepareAt(float viewHeight) {
  if (viewHeight <= 0 || viewHeight == preparedFor_) return;
  if (preparedFor_ > 0) sprites_.ForgetPrepared();
  preparedFor_ = viewHeight;
  const float scale = viewHeight / static_cast<float>(Screen::kReferenceHeight);
  for (const SpriteUse& use : prepared_) sprites_.Prepare(use.sprite, use.size * scale);
}

void SceneRenderer::Draw(Scene& scene) {
  view_ = Fit();
  if (!prepared_.empty()) PrepareAt(view_.h);
  sprites_.UploadPrepared(kUploadBudget);
  int width = 0, height = 0;
  SDL_GetRendererOutputSize(renderer_, &width, &height);
  const Letterbox box(view_);

  SDL_RenderSetClipRect(renderer_, nullptr);
  std::optional<WorldPainter> world;
  if (const Camera* camera = Camera::MainOf(scene))
    world.emplace(renderer_, sprites_, lines_, texts_, *camera, box);
  // Bars only where the picture leaves room for them, and the background only where the
  // world's first sprite does not cover it: each full-screen fill costs a pass over every
  // pixel.
  const bool covered = world && world->OpaqueFirst(scene);
  const SDL_Rect clip{static_cast<int>(view_.x), static_cast<int>(view_.y), static_cast<int>(view_.w),
                      static_cast<int>(view_.h)};
  if (clip.x > 0 || clip.y > 0 || clip.w < width || clip.h < height) {
    Fill(renderer_, def_.bars, nullptr);
    if (!covered) Fill(renderer_, def_.background, &view_);
  } else if (!covered) {
    Fill(renderer_, def_.background, nullptr);
  }

  if (world) world->Draw(scene);
  SDL_RenderSetClipRect(renderer_, &clip);
  UiPainter(renderer_, sprites_, texts_, box).Draw(scene);
  SDL_RenderSetClipRect(renderer_, nullptr);
  texts_.EndFrame();
}

}  // namespace engine
