/*
 * Draws a frame in two steps: List has the painters record what they want into current_, and Play
 * replays that list over given areas of the output. Draw plays the whole view, while DrawChanges
 * compares the new list with drawn_, the one kept from the frame before, and plays the areas that
 * differ where the output keeps its pixels. List has to come first, since Play reads the view and
 * items it leaves behind. EndFrame closes the frame by ageing the caches and swapping the two
 * lists, so that the next comparison has this frame to look back on.
 */
#include "engine/render/sdl/scene_renderer.h"

#include <utility>

#include "engine/core/scene.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/render/sdl/damage.h"
#include "engine/render/sdl/draw_list_player.h"
#include "engine/render/sdl/sdl_color.h"
#include "engine/render/sdl/ui_painter.h"
#include "engine/render/sdl/world_painter.h"

namespace engine {
namespace {

// A software renderer draws into a surface, which keeps every pixel until it is drawn over;
// a GPU's back buffer is undefined after each present.
bool KeepsPixels(SDL_Renderer* renderer) {
  SDL_RendererInfo info{};
  return SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

SDL_Rect Whole(const SDL_FRect& r) {
  return {static_cast<int>(r.x), static_cast<int>(r.y), static_cast<int>(r.w), static_cast<int>(r.h)};
}

}  // namespace

SceneRenderer::SceneRenderer(SDL_Renderer* renderer, const SceneRendererDef& def)
    : renderer_(renderer),
      def_(def),
      outputKeepsPixels_(KeepsPixels(renderer)),
      sprites_(renderer, def.spriteFolder),
      texts_(renderer, def.fontFile),
      lines_(renderer) {}

SDL_FRect SceneRenderer::Fit() const {
  int width = 0, height = 0;
  SDL_GetRendererOutputSize(renderer_, &width, &height);
  return Letterbox::Fit(width, height);
}

void SceneRenderer::Prepare(std::vector<SpriteUse> uses) {
  prepared_.insert(prepared_.end(), std::make_move_iterator(uses.begin()),
                   std::make_move_iterator(uses.end()));
  // Zero gets past the equality test in PrepareAt even at an unchanged height, and skips
  // ForgetPrepared there, so the sizes of earlier calls stay prepared.
  preparedFor_ = 0;
  PrepareAt(Fit().h);
}

void SceneRenderer::PrepareAt(float viewHeight) {
  // A view with no height leaves preparedFor_ alone, so coming back at the same height prepares
  // nothing again.
  if (viewHeight <= 0 || viewHeight == preparedFor_) return;
  if (preparedFor_ > 0) sprites_.ForgetPrepared();
  preparedFor_ = viewHeight;
  // If the reference height is 1280, a view 640 high gives 0.5, and a use of 100 by 60 is prepared
  // at 50 by 30.
  const float scale = viewHeight / static_cast<float>(Screen::kReferenceHeight);
  for (const SpriteUse& use : prepared_) sprites_.Prepare(use.sprite, use.size * scale);
}

void SceneRenderer::List(Scene& scene) {
  const Clock::time_point start = Clock::now();
  view_ = Fit();
  if (!prepared_.empty()) PrepareAt(view_.h);
  // Before the painters run, so that they find the textures finished since the last frame.
  sprites_.UploadPrepared(kUploadBudget);
  const Letterbox box(view_);
  current_.Begin(Whole(view_));
  current_.AddFill(this, 0, Whole(view_), ToSdlColor(def_.background));
  if (const Camera* camera = Camera::MainOf(scene))
    WorldPainter(sprites_, lines_, texts_, *camera, box).List(scene, current_);
  UiPainter(sprites_, texts_, box).List(scene, current_);
  // Also clears what the last Play measured: a frame with nothing to play reports nothing drawn.
  work_ = {};
  work_.listing = Clock::now() - start;
  work_.items = static_cast<int>(current_.items().size());
}

void SceneRenderer::Play(std::span<const SDL_Rect> areas, bool whole) {
  const Clock::time_point start = Clock::now();
  int width = 0, height = 0;
  SDL_GetRendererOutputSize(renderer_, &width, &height);
  const SDL_Rect& view = current_.view();
  // The bars only where the picture leaves room for them: a full-output fill costs a pass
  // over every pixel.
  if (whole && (view.x > 0 || view.y > 0 || view.w < width || view.h < height)) {
    // The clear covers the picture's place too, so it has to come before the list is played.
    const SDL_Color bars = ToSdlColor(def_.bars);
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, bars.r, bars.g, bars.b, bars.a);
    SDL_RenderClear(renderer_);
  }
  const DrawListPlayer::Played played = DrawListPlayer::Draw(renderer_, current_, areas);
  // The software renderer only queues what it is asked; this is where it draws.
  SDL_RenderFlush(renderer_);
  work_.drawing = Clock::now() - start;
  work_.drawn = played.items;
  work_.pixels = played.pixels;
}

void SceneRenderer::EndFrame() {
  texts_.EndFrame();
  sprites_.EndFrame();
  lines_.EndFrame();
  std::swap(current_, drawn_);
}

void SceneRenderer::Draw(Scene& scene) {
  List(scene);
  const SDL_Rect view = current_.view();
  Play({&view, 1}, true);
  SDL_GetRendererOutputSize(renderer_, &drawnWidth_, &drawnHeight_);
  drawnValid_ = true;
  EndFrame();
}

SceneRenderer::Held SceneRenderer::held() const {
  return {sprites_.textureBytes(), sprites_.copyBytes(), texts_.bytes(), lines_.bytes(), sprites_.textures()};
}

// The areas returned live in changed_ and hold until the next call; they are empty when nothing
// was drawn.
const std::vector<SDL_Rect>& SceneRenderer::DrawChanges(Scene& scene) {
  List(scene);
  int width = 0, height = 0;
  SDL_GetRendererOutputSize(renderer_, &width, &height);
  const bool anew = !drawnValid_ || width != drawnWidth_ || height != drawnHeight_;
  std::vector<SDL_Rect> areas =
      anew ? std::vector<SDL_Rect>{current_.view()} : Damage::Between(drawn_, current_);
  changed_.clear();
  if (!areas.empty()) {
    // An output that loses its pixels at each present is drawn whole.
    const bool whole = anew || !outputKeepsPixels_;
    // One changed label is then reported as the whole output, bars included.
    if (whole) areas = {current_.view()};
    Play(areas, whole);
    if (whole)
      changed_.push_back({0, 0, width, height});
    else
      changed_ = std::move(areas);
    drawnValid_ = true;
    drawnWidth_ = width, drawnHeight_ = height;
  }
  // Runs for an unchanged frame too, because the caches count the age of their contents in these
  // calls.
  EndFrame();
  return changed_;
}

}  // namespace engine
