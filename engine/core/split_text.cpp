/*
 * Takes the piece before the next separator and drops both from the front of the text, until no
 * separator is left.
 */
#include "engine/core/split_text.h"

namespace engine {

std::vector<std::string_view> SplitText(std::string_view text, std::string_view separators,
                                        EmptyPieces empty) {
  std::vector<std::string_view> pieces;
  while (true) {
    const size_t end = text.find_first_of(separators);
    const std::string_view piece = text.substr(0, end);
    if (empty == EmptyPieces::Keep || !piece.empty()) pieces.push_back(piece);
    // Tested after the push, so "a," with Keep still gives its empty last piece.
    if (end == std::string_view::npos) return pieces;
    text.remove_prefix(end + 1);
  }
}

}  // namespace engine
