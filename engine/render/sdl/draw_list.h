// What one frame puts on the output, in order, as plain data: textures copied one to one
// (turned or flipped), rectangles filled and triangles, each with the output pixels it can
// change and a fingerprint of everything that decides those pixels. The lists of two frames
// tell which pixels differ between them (Damage), and a list draws any part of the output
// alone (DrawListPlayer): the painters build it from the scene, and nothing after them reads
// the scene.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <span>
#include <vector>

#include "engine/render/sdl/sprite_texture.h"

namespace engine {

struct DrawItem {
  enum class Kind : uint8_t { Copy, Fill, Triangles };

  // What is drawn, the same from frame to frame: the component, and which of its drawings.
  const void* owner = nullptr;
  int part = 0;
  Kind kind = Kind::Copy;
  // Copy, and Triangles when they are textured.
  SDL_Texture* texture = nullptr;
  // Copy: the part of the texture, and where it goes, one to one as the painters make them;
  // Fill: the rectangle.
  SDL_Rect source{}, target{};
  // Copy: degrees clockwise about the target's centre, and mirroring.
  double angle = 0;
  SDL_RendererFlip flip = SDL_FLIP_NONE;
  // Copy: the tint; Fill: the colour.
  SDL_Color color{255, 255, 255, 255};
  SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
  // Triangles: kept by whoever made them until the list is drawn; a list kept to compare
  // with the next frame's never reads them again.
  std::span<const SDL_Vertex> vertices;
  std::span<const int> indices;
  // Drawn only inside these rectangles of the list's clips, when there are any.
  uint32_t firstClip = 0, clipCount = 0;

  // Worked out by the list as the item is added:
  SDL_Rect bounds{};  // the output pixels it can change
  SDL_Rect cover{};   // the output pixels it replaces with an opaque colour; empty when none
  uint64_t fingerprint = 0;
};

class DrawList {
 public:
  // Empties the list for a frame whose picture fills `view` of the output: nothing is drawn
  // outside it.
  void Begin(const SDL_Rect& view);
  const SDL_Rect& view() const { return view_; }

  // A texture's `source` part copied to `target` (turned by `angle` about its centre,
  // mirrored by `flip`, tinted by `tint`), only inside `clips` when there are any; blended
  // unless the texture and the tint are opaque.
  void AddCopy(const void* owner, int part, const SpriteTexture& texture, const SDL_Rect& source,
               const SDL_Rect& target, SDL_Color tint, double angle = 0,
               SDL_RendererFlip flip = SDL_FLIP_NONE, std::span<const SDL_Rect> clips = {});
  // A rectangle filled with `color`, blended unless it is opaque.
  void AddFill(const void* owner, int part, const SDL_Rect& target, SDL_Color color);
  // Triangles coloured by their vertices and textured by `texture` when it has one, whose
  // vertices and indices stay where they are until the list is drawn; `made` is the
  // fingerprint of what they were made from.
  void AddTriangles(const void* owner, int part, const SpriteTexture& texture,
                    std::span<const SDL_Vertex> vertices, std::span<const int> indices, SDL_BlendMode blend,
                    uint64_t made);
  // Triangles that the list keeps itself until it begins again (a few, made for one frame).
  void AddOwnTriangles(const void* owner, int part, const SpriteTexture& texture,
                       const std::vector<SDL_Vertex>& vertices, const std::vector<int>& indices,
                       SDL_BlendMode blend);

  const std::vector<DrawItem>& items() const { return items_; }
  std::span<const SDL_Rect> ClipsOf(const DrawItem& item) const {
    return {clips_.data() + item.firstClip, item.clipCount};
  }

 private:
  // Keeps the item if it can change any pixel of the view: its bounds are `reach` within
  // the view and within the clips (kept as the parts of them it reaches).
  // `cover`: the pixels of `reach` it paints opaque, when it has no clips.
  void Keep(DrawItem item, SDL_Rect reach, std::span<const SDL_Rect> clips, uint64_t made,
            SDL_Rect cover = {});

  SDL_Rect view_{};
  std::vector<DrawItem> items_;
  std::vector<SDL_Rect> clips_;
  // Each kept mesh in a buffer of its own, which stays put however many more are added;
  // the buffers are used again from the start at every Begin.
  std::vector<std::vector<SDL_Vertex>> ownVertices_;
  std::vector<std::vector<int>> ownIndices_;
  size_t ownUsed_ = 0;
};

}  // namespace engine
