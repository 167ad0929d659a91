#include "engine/app/frame_pacer.h"

namespace engine {

// The browser paces the frames itself: it asks for one each time it paints the page, so
// presenting and ending a frame never wait, and no frame sleeps (a sleep would hold the
// page's only thread).
FramePacer::FramePacer(int hz)
    : period_(std::chrono::duration_cast<Clock::duration>(
          std::chrono::duration<double>(1.0 / (hz > 0 ? hz : kDefaultHz)))),
      deadline_(Clock::now()) {}

bool FramePacer::vsyncSeen() const { return true; }

void FramePacer::Presented(Clock::duration) {}

void FramePacer::EndFrame(bool, int) {}

}  // namespace engine
