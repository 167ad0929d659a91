/*
 * Rewrites control bytes as visible escapes; one entry point first cuts the text at a UTF-8
 * boundary, the other keeps it whole.
 */
#include "engine/core/printable.h"

#include <fmt/format.h>

namespace engine {
namespace {

void AppendEscaped(std::string_view text, std::string& shown) {
  for (const char c : text) {
    // Where char is signed, UTF-8 bytes from 0x80 up are negative and would pass the test below
    // 0x20.
    const auto byte = static_cast<unsigned char>(c);
    if (c == '\t')
      shown += "\\t";
    else if (c == '\r')
      shown += "\\r";
    else if (c == '\n')
      shown += "\\n";
    else if (byte < 0x20 || byte == 0x7F)
      shown += fmt::format("\\x{:02x}", byte);
    else
      shown += c;
  }
}

}  // namespace

std::string Printable(std::string_view text, size_t longest) {
  // Counts input bytes, before escaping, so the result can exceed `longest`.
  size_t kept = std::min(text.size(), longest);
  // Back to the start of a UTF-8 character: continuation bytes are 10xxxxxx.
  if (kept < text.size())
    while (kept > 0 && (static_cast<unsigned char>(text[kept]) & 0xC0) == 0x80) --kept;
  std::string shown;
  AppendEscaped(text.substr(0, kept), shown);
  if (kept < text.size()) shown += "...";
  return shown;
}

std::string Escaped(std::string_view text) {
  std::string shown;
  AppendEscaped(text, shown);
  return shown;
}

}  // namespace engine
