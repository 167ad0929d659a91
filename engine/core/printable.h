// Text from outside (a script line, an option's value, a content key, a server's words) as
// a message may show it: control characters escaped, so that it cannot move the cursor or
// colour a terminal, and cut short, so that a long value cannot flood the screen.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

// How much of a refused value a message shows.
inline constexpr size_t kLongestShown = 40;

// At most `longest` characters of `text`, then "..."; "\t", "\r" and other control bytes
// written as "\t", "\r" or "\x1b". UTF-8 is cut only between characters.
std::string Printable(std::string_view text, size_t longest = kLongestShown);

// The whole of `text` with its control bytes escaped as Printable does: for a message that
// is already short but holds pieces from outside.
std::string Escaped(std::string_view text);

}  // namespace engine
