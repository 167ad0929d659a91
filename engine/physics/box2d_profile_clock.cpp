// Box2D's profiling clock, stopped. A world's step times itself, its broad phase and each
// island's solve (about six readings of the time of day per island, each step) for a profile
// that nothing in the game reads; with a body an island, as a level's bees are, those readings
// were a tenth of headless play. These definitions take the place of the library's own: the
// library calls them through its symbol table, and CMakeLists.txt asks the linker for this
// file, which nothing names. Play is untouched: the profile is all the clock feeds.
#include <box2d/b2_timer.h>

b2Timer::b2Timer() = default;

void b2Timer::Reset() {}

float b2Timer::GetMilliseconds() const { return 0; }
