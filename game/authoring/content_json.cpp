/*
 * Loads a JSON object from disk, edits the hint inside it in memory, and puts it back by way of a
 * second file and a rename. SetHintPoints goes through WireHint, which adds whichever of the hint
 * child, its stroke and the controller's reference to it is missing, and so can be repeated on the
 * same level. Files that cannot be read or written are reported by exceptions.
 */
#include "game/authoring/content_json.h"

#include <cmath>
#include <fstream>

#include "engine/content/content_error.h"
#include "engine/core/output_file_error.h"
#include "engine/core/read_file.h"

namespace inkwall {
namespace {

// How a hint shows when the player has paid for it: a pale line above the level.
ContentJson HintLook() {
  return ContentJson::parse(R"({"type": "LineRenderer", "fields": {"startWidth": 0.12, "endWidth": 0.12,
      "startColor": [1, 1, 1, 0.7], "endColor": [1, 1, 1, 0.7], "sortingLayer": "Hint"}})");
}

// The pointer leads into the components array and is good only until that array grows. A missing
// "components" is created as null, which loops zero times.
ContentJson* FindHintStroke(ContentJson& hint) {
  for (auto& component : hint["components"])
    if (component.value("type", "") == "HintStroke") return &component;
  return nullptr;
}

// Rounded as a double, so that 0.1f, slightly more than 0.1 once widened, is written as 0.1.
double Thousandths(float v) { return std::round(static_cast<double>(v) * 1000) / 1000; }

}  // namespace

ContentJson ReadContentFile(const std::filesystem::path& file) {
  auto text = engine::ReadFile(file);
  if (!text) throw engine::ContentError(file.string(), "cannot read the file: " + text.reason());
  // With exceptions turned off, bad syntax comes back as a discarded value and meets the same
  // error as a file holding, say, an array.
  ContentJson level = ContentJson::parse(*text, nullptr, false);
  if (level.is_discarded() || !level.is_object())
    throw engine::ContentError(file.string(), "the file holds no JSON object");
  return level;
}

void WriteContentFile(const std::filesystem::path& file, const ContentJson& level) {
  const std::filesystem::path beside = file.string() + ".writing";
  {
    // The inner block closes the stream before the rename, which Windows may refuse for a file
    // still open.
    std::ofstream out(beside);
    out << level.dump(1) << '\n';
    if (!out.flush()) throw engine::OutputFileError(file.string(), "cannot write the file");
  }
  std::error_code error;
  std::filesystem::rename(beside, file, error);
  if (error) {
    std::filesystem::remove(beside, error);
    throw engine::OutputFileError(file.string(), "cannot replace the file: " + error.message());
  }
}

ContentJson& WireHint(ContentJson& level) {
  ContentJson& children = level["children"];
  if (!children.is_array()) children = ContentJson::array();
  ContentJson* hint = nullptr;
  // Among several children named "Hint", the last one is taken.
  for (auto& child : children)
    if (child.value("name", "") == "Hint") hint = &child;
  if (!hint) {
    children.push_back({{"name", "Hint"}, {"components", ContentJson::array({HintLook()})}});
    hint = &children.back();
  }
  if (!FindHintStroke(*hint))
    (*hint)["components"].push_back(
        {{"type", "HintStroke"}, {"fields", {{"points", ContentJson::array({{0, 0}, {0, 0}})}}}});
  for (auto& component : level["components"])
    if (component.value("type", "") == "LevelController") component["fields"]["hint"] = "Hint";
  return *hint;
}

void SetHintPoints(ContentJson& level, const std::vector<engine::Vec2>& points) {
  // WireHint has just made sure of a HintStroke, so the lookup finds one.
  ContentJson& stroke = *FindHintStroke(WireHint(level));
  ContentJson list = ContentJson::array();
  for (const engine::Vec2& p : points) list.push_back({Thousandths(p.x), Thousandths(p.y)});
  stroke["fields"]["points"] = std::move(list);
}

}  // namespace inkwall
