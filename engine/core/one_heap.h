// Has every thread allocate from one heap. The C library otherwise gives each thread that
// allocates a heap of its own and keeps what is freed there for that thread's next use; the
// game's workers allocate in bursts (sprites rasterised, sounds made) and would leave the
// process tens of megabytes larger than its live data for as long as it runs.
#pragma once

namespace engine {

// Call first thing in the program, before any thread starts.
void ShareOneHeap();

}  // namespace engine
