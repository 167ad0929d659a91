// A number for every texture the renderers make, never given twice in a run: a drawing that
// names a texture by it stays apart from one of a texture made later at the same address.
#pragma once

#include <atomic>
#include <cstdint>

namespace engine {

inline uint64_t NextTextureSerial() {
  static std::atomic<uint64_t> last{0};
  return ++last;
}

}  // namespace engine
