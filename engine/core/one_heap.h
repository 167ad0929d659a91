// Has every thread allocate from one heap, and gives back to the system what that heap no
// longer uses. The C library otherwise gives each thread that allocates a heap of its own
// and keeps what is freed there for that thread's next use; the game's workers allocate in
// bursts (sprites rasterised, sounds made) and would leave the process tens of megabytes
// larger than its live data for as long as it runs.
#pragma once

namespace engine {

// Call first thing in the program, before any thread starts.
void ShareOneHeap();

// Returns the heap's unused pages to the system: after a burst of allocations is freed (a
// screen's sprites rasterised and made textures), the process shrinks back to what it holds.
void ReturnFreedMemory();

// What the heap holds, in bytes: in use by the program, and free but not given back. Both 0
// where the C library does not tell.
struct HeapUse {
  long long inUse = 0, keptFree = 0;
};
HeapUse MeasureHeap();

}  // namespace engine
