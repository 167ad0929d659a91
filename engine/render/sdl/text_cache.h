// Rendered text for one SDL renderer: one font, set at each pixel size asked for, and a
// texture per text, size, colour and line alignment. Labels not drawn in a frame are dropped
// at its end, so a countdown that changes every frame, or a label that grows as its card pops
// in, does not pile up textures.
#pragma once

#include <SDL.h>

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <tuple>

#include "engine/render/sdl/scene_renderer_def.h"

typedef struct _TTF_Font TTF_Font;

namespace engine {

// How the lines of a text of several lines line up with each other.
enum class LineAlignment { Left, Center, Right };

class TextCache {
 public:
  static constexpr const char* kDefaultFont = kDefaultFontFile;

  TextCache(SDL_Renderer* renderer, std::filesystem::path fontFile);
  ~TextCache();
  TextCache(const TextCache&) = delete;
  TextCache& operator=(const TextCache&) = delete;

  struct Label {
    SDL_Texture* texture = nullptr;  // nullptr: nothing to draw
    int width = 0, height = 0;
  };
  // The text set at `pixelSize` ('\n' breaks lines). Empty text, a size below 1 or a font
  // that cannot be opened (logged once) give no texture.
  Label Get(const std::string& text, int pixelSize, SDL_Color color, LineAlignment lines);

  // Ends a frame: labels not asked for since the previous call are destroyed.
  void EndFrame();

 private:
  using Key = std::tuple<std::string, int, Uint32, LineAlignment>;
  // Orders keys and views of keys alike, so that a label is found without copying its text.
  using KeyView = std::tuple<std::string_view, int, Uint32, LineAlignment>;
  struct KeyOrder {
    using is_transparent = void;
    static KeyView View(const Key& k) {
      return {std::get<0>(k), std::get<1>(k), std::get<2>(k), std::get<3>(k)};
    }
    static const KeyView& View(const KeyView& k) { return k; }
    bool operator()(const auto& a, const auto& b) const { return View(a) < View(b); }
  };
  struct Entry {
    Label label;
    bool used = true;
  };

  // The font at that size, opened the first time.
  TTF_Font* Font(int pixelSize);

  SDL_Renderer* renderer_;
  std::filesystem::path fontFile_;
  TTF_Font* font_ = nullptr;
  int fontSize_ = 0;
  std::map<Key, Entry, KeyOrder> labels_;
  bool fontFailed_ = false;
  bool ttfReady_ = false;
};

}  // namespace engine
