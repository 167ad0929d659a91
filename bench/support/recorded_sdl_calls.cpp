// SDL's drawing functions are defined again here, so that calls made by the engine linked
// into the benchmark land here first: each is kept while a recording is open, then passed
// to SDL's own definition, found behind this one with dlsym(RTLD_NEXT).
#include "bench/support/recorded_sdl_calls.h"

#include <SDL.h>
#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>
#include <optional>

namespace {

// Finds the next definition of `name` after this one in the loader's search order, which is SDL's
// own. An ordinary call by that name would come back to the function defined here and never end.
template <typename Function>
Function* Real(const char* name) {
  auto* found = reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
  // Ends the program instead of returning null, so the functions below call the result without
  // checking it.
  if (!found) {
    std::fprintf(stderr, "recorded SDL calls: SDL has no %s\n", name);
    std::abort();
  }
  return found;
}

// Takes the value itself, because the caller's rectangle may be a local that is gone by the time
// of the replay. Null becomes nullopt, as SDL gives a null argument a meaning of its own.
template <typename T>
std::optional<T> Copy(const T* value) {
  return value ? std::optional<T>(*value) : std::nullopt;
}

// Undoes Copy: nullopt gives null again, anything else the address inside the optional. That
// address is good only while the optional stays where it is, so the kept calls ask for it when
// they run, not when they are stored.
template <typename T>
const T* Pointer(const std::optional<T>& value) {
  return value ? &*value : nullptr;
}

}  // namespace

// Takes over from a recording still open, which keeps what it has but receives nothing more.
RecordedSdlCalls::RecordedSdlCalls() { recording_ = this; }

// Without this, recording_ could point at a destroyed object and the next drawing call would write
// to it.
RecordedSdlCalls::~RecordedSdlCalls() { Stop(); }

// Clears the pointer only when it is this recording's, so stopping an older one does not close a
// newer one.
void RecordedSdlCalls::Stop() {
  if (recording_ == this) recording_ = nullptr;
}

// Kept calls go to SDL's own functions, not to the ones here, so these do not keep them again
// while calls_ is being walked. Renderers and textures are held as bare pointers and must still
// exist.
void RecordedSdlCalls::Replay() const {
  for (const auto& call : calls_) call();
}

extern "C" {

// The pattern for the functions below: SDL's function is looked up once, on the first call, the
// arguments are kept by value, then the call is made for real. It is kept before its result is
// known, so one that fails is kept too.
int SDL_SetRenderDrawBlendMode(SDL_Renderer* renderer, SDL_BlendMode mode) {
  static auto* const real = Real<decltype(SDL_SetRenderDrawBlendMode)>("SDL_SetRenderDrawBlendMode");
  RecordedSdlCalls::Keep([=] { real(renderer, mode); });
  return real(renderer, mode);
}

// State changes are kept as well as drawing, since a replayed fill takes its colour from the
// latest one before it.
int SDL_SetRenderDrawColor(SDL_Renderer* renderer, Uint8 r, Uint8 g, Uint8 b, Uint8 a) {
  static auto* const real = Real<decltype(SDL_SetRenderDrawColor)>("SDL_SetRenderDrawColor");
  RecordedSdlCalls::Keep([=] { real(renderer, r, g, b, a); });
  return real(renderer, r, g, b, a);
}

int SDL_RenderClear(SDL_Renderer* renderer) {
  static auto* const real = Real<decltype(SDL_RenderClear)>("SDL_RenderClear");
  RecordedSdlCalls::Keep([=] { real(renderer); });
  return real(renderer);
}

int SDL_RenderFillRect(SDL_Renderer* renderer, const SDL_Rect* rect) {
  static auto* const real = Real<decltype(SDL_RenderFillRect)>("SDL_RenderFillRect");
  RecordedSdlCalls::Keep([=, r = Copy(rect)] { real(renderer, Pointer(r)); });
  return real(renderer, rect);
}

int SDL_RenderFillRectF(SDL_Renderer* renderer, const SDL_FRect* rect) {
  static auto* const real = Real<decltype(SDL_RenderFillRectF)>("SDL_RenderFillRectF");
  RecordedSdlCalls::Keep([=, r = Copy(rect)] { real(renderer, Pointer(r)); });
  return real(renderer, rect);
}

// Null turns clipping off, so it must come back as null and not as an empty rectangle.
int SDL_RenderSetClipRect(SDL_Renderer* renderer, const SDL_Rect* rect) {
  static auto* const real = Real<decltype(SDL_RenderSetClipRect)>("SDL_RenderSetClipRect");
  RecordedSdlCalls::Keep([=, r = Copy(rect)] { real(renderer, Pointer(r)); });
  return real(renderer, rect);
}

int SDL_SetTextureColorMod(SDL_Texture* texture, Uint8 r, Uint8 g, Uint8 b) {
  static auto* const real = Real<decltype(SDL_SetTextureColorMod)>("SDL_SetTextureColorMod");
  RecordedSdlCalls::Keep([=] { real(texture, r, g, b); });
  return real(texture, r, g, b);
}

int SDL_SetTextureAlphaMod(SDL_Texture* texture, Uint8 alpha) {
  static auto* const real = Real<decltype(SDL_SetTextureAlphaMod)>("SDL_SetTextureAlphaMod");
  RecordedSdlCalls::Keep([=] { real(texture, alpha); });
  return real(texture, alpha);
}

int SDL_SetTextureBlendMode(SDL_Texture* texture, SDL_BlendMode mode) {
  static auto* const real = Real<decltype(SDL_SetTextureBlendMode)>("SDL_SetTextureBlendMode");
  RecordedSdlCalls::Keep([=] { real(texture, mode); });
  return real(texture, mode);
}

int SDL_SetRenderTarget(SDL_Renderer* renderer, SDL_Texture* texture) {
  static auto* const real = Real<decltype(SDL_SetRenderTarget)>("SDL_SetRenderTarget");
  RecordedSdlCalls::Keep([=] { real(renderer, texture); });
  return real(renderer, texture);
}

int SDL_RenderFlush(SDL_Renderer* renderer) {
  static auto* const real = Real<decltype(SDL_RenderFlush)>("SDL_RenderFlush");
  RecordedSdlCalls::Keep([=] { real(renderer); });
  return real(renderer);
}

int SDL_RenderCopy(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Rect* source,
                   const SDL_Rect* target) {
  static auto* const real = Real<decltype(SDL_RenderCopy)>("SDL_RenderCopy");
  RecordedSdlCalls::Keep(
      [=, s = Copy(source), t = Copy(target)] { real(renderer, texture, Pointer(s), Pointer(t)); });
  return real(renderer, texture, source, target);
}

int SDL_RenderCopyEx(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Rect* source,
                     const SDL_Rect* target, const double angle, const SDL_Point* centre,
                     const SDL_RendererFlip flip) {
  static auto* const real = Real<decltype(SDL_RenderCopyEx)>("SDL_RenderCopyEx");
  RecordedSdlCalls::Keep([=, s = Copy(source), t = Copy(target), c = Copy(centre)] {
    real(renderer, texture, Pointer(s), Pointer(t), angle, Pointer(c), flip);
  });
  return real(renderer, texture, source, target, angle, centre, flip);
}

int SDL_RenderCopyF(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Rect* source,
                    const SDL_FRect* target) {
  static auto* const real = Real<decltype(SDL_RenderCopyF)>("SDL_RenderCopyF");
  RecordedSdlCalls::Keep(
      [=, s = Copy(source), t = Copy(target)] { real(renderer, texture, Pointer(s), Pointer(t)); });
  return real(renderer, texture, source, target);
}

int SDL_RenderCopyExF(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Rect* source,
                      const SDL_FRect* target, const double angle, const SDL_FPoint* centre,
                      const SDL_RendererFlip flip) {
  static auto* const real = Real<decltype(SDL_RenderCopyExF)>("SDL_RenderCopyExF");
  RecordedSdlCalls::Keep([=, s = Copy(source), t = Copy(target), c = Copy(centre)] {
    real(renderer, texture, Pointer(s), Pointer(t), angle, Pointer(c), flip);
  });
  return real(renderer, texture, source, target, angle, centre, flip);
}

int SDL_RenderGeometry(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Vertex* vertices,
                       int vertexCount, const int* indices, int indexCount) {
  static auto* const real = Real<decltype(SDL_RenderGeometry)>("SDL_RenderGeometry");
  // Checked here, and not left to Keep, to spare copying both arrays when nothing is being
  // recorded.
  if (RecordedSdlCalls::recording()) {
    std::vector<SDL_Vertex> v(vertices, vertices + vertexCount);
    std::vector<int> i = indices ? std::vector<int>(indices, indices + indexCount) : std::vector<int>{};
    // Remembered apart from the vector, since null indices mean the vertices are taken in order: 6
    // vertices with null make two triangles, and so do 4 vertices with 6 indices.
    const bool indexed = indices != nullptr;
    RecordedSdlCalls::Keep([=, v = std::move(v), i = std::move(i)] {
      real(renderer, texture, v.data(), vertexCount, indexed ? i.data() : nullptr, indexCount);
    });
  }
  return real(renderer, texture, vertices, vertexCount, indices, indexCount);
}

}  // extern "C"
