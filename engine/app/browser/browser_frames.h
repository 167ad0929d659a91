// A run's frames in the browser, which runs one each time it paints the page
// (requestAnimationFrame): the frames go on after main() has returned, and the program
// ends as it would on a desktop once the run has ended or a frame fails.
#pragma once

#include <functional>

namespace engine {

class MainLoop;

// Returns at once. Once the run of `seconds` (0: no limit) has ended, `atTheEnd` runs and
// the program exits with 0; a frame that throws prints "inkwall: <what>" and ends it with
// 1. Either way `atTheEnd` is destroyed then, with what it holds.
void HandFramesToBrowser(MainLoop& loop, double seconds, std::function<void()> atTheEnd);

}  // namespace engine
