// Cuts text at separator characters into views of the pieces between them: every piece,
// empty ones included ("a,,b" gives "a", "", "b"), or only the words between runs of them.
#pragma once

#include <string_view>
#include <vector>

namespace engine {

enum class EmptyPieces { Keep, Skip };

// The views point into `text`. With Keep, n separators always give n + 1 pieces.
std::vector<std::string_view> SplitText(std::string_view text, std::string_view separators,
                                        EmptyPieces empty = EmptyPieces::Keep);

}  // namespace engine
