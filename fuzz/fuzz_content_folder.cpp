// A content folder of a few files, loaded as one load over the shipped content (a level
// pack that brings its own prefabs). The input holds the files one after another, each
// after a line "--- <file name>". Whatever the bytes, the load either succeeds whole or is
// refused with a ContentError.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/content/content_error.h"
#include "engine/content/template_loader.h"
#include "fuzz/game_content_once.h"

namespace {

constexpr std::string_view kFileLine = "--- ";

// (name, text) of each file; text before the first file line is left out.
std::vector<std::pair<std::string, std::string_view>> Files(std::string_view input) {
  std::vector<std::pair<std::string, std::string_view>> files;
  size_t at = input.starts_with(kFileLine) ? 0 : input.find(std::string("\n") + std::string(kFileLine));
  while (at != std::string_view::npos) {
    if (input[at] == '\n') ++at;
    const size_t nameStart = at + kFileLine.size();
    const size_t nameEnd = std::min(input.find('\n', nameStart), input.size());
    const size_t next = input.find(std::string("\n") + std::string(kFileLine), nameEnd);
    const size_t textStart = std::min(nameEnd + 1, input.size());
    const size_t textEnd = next == std::string_view::npos ? input.size() : next;
    files.emplace_back(std::string(input.substr(nameStart, nameEnd - nameStart)),
                       input.substr(textStart, textEnd - textStart));
    at = next;
  }
  return files;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const inkwall::GameContent& content = fuzz::GameContentOnce();
  engine::TemplateLoader loader(
      content.registry, [&](std::string_view name) { return content.library.Find(name); },
      [](std::string_view) -> const engine::Template* { return nullptr; });
  try {
    for (const auto& [name, text] : Files(std::string_view(reinterpret_cast<const char*>(data), size)))
      loader.Add(name, text);
    loader.Finish();
  } catch (const engine::ContentError&) {
  }
  return 0;
}
