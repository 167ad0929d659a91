/*
 * Adjusts and measures the heap through glibc's own calls; elsewhere nothing is adjusted and the
 * figures are zero.
 */
#include "engine/core/one_heap.h"

#include <cstdlib>  // tells whether this is the GNU C library
#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace engine {

void ShareOneHeap() {
#if defined(__GLIBC__)
  mallopt(M_ARENA_MAX, 1);
#endif
}

void ReturnFreedMemory() {
#if defined(__GLIBC__)
  malloc_trim(0);
#endif
}

HeapUse MeasureHeap() {
#if defined(__GLIBC__)
  const struct mallinfo2 info = mallinfo2();
  // Blocks obtained by mmap are counted apart, in hblkhd.
  return {static_cast<long long>(info.uordblks + info.hblkhd), static_cast<long long>(info.fordblks)};
#else
  return {};
#endif
}

}  // namespace engine
