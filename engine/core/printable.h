// Text from outside (a script line, an option's value) as a message may show it: control
// characters escaped, so that it cannot move the cursor or colour a terminal, and cut short,
// so that a long line cannot flood the screen.
#pragma once

#include <string>
#include <string_view>

namespace engine {

// At most `longest` characters of `text`, then "..."; "\t", "\r" and other control bytes
// written as "\t", "\r" or "\x1b". UTF-8 is cut only between characters.
std::string Printable(std::string_view text, size_t longest = 60);

}  // namespace engine
