// A frame drawn off screen and kept in memory: its size, its pixels, and the PNG file of it.
// Copies share the pixels, which never change, so one may be encoded on another thread.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

struct SDL_Surface;

namespace engine {

class Picture {
 public:
  // No picture.
  Picture() = default;
  // Takes an ARGB8888 surface (OffscreenRenderer makes them).
  explicit Picture(SDL_Surface* surface);

  explicit operator bool() const { return surface_ != nullptr; }
  int width() const;
  int height() const;
  // The colour at (x, y), counted from the top left, as 0xAARRGGBB.
  uint32_t Pixel(int x, int y) const;

  // The bytes of a PNG file of the picture; throws RenderError when it cannot be encoded.
  std::string EncodePng() const;
  // Writes the PNG whole (never half a file); throws OutputFileError naming the path.
  void SavePng(const std::filesystem::path& path) const;

 private:
  std::shared_ptr<SDL_Surface> surface_;
};

}  // namespace engine
