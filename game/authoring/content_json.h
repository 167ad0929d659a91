// A content file (a level, a screen) as the content tools edit it: read with its keys in the
// author's order, a level given its hint, and written back in the layout the shipped content
// uses, whole or not at all.
#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <vector>

#include "engine/core/vec.h"

namespace inkwall {

using ContentJson = nlohmann::ordered_json;

// Throws ContentError naming the file when it cannot be read or holds no JSON object.
ContentJson ReadContentFile(const std::filesystem::path& file);
// Writes beside the file and renames over it, so that a failed write leaves the old file;
// throws OutputFileError naming the file.
void WriteContentFile(const std::filesystem::path& file, const ContentJson& level);

// The root's child named "Hint", made with the look every hint has (and, until it is given
// points, one that goes nowhere) when there is none; the level controller's hint names it.
ContentJson& WireHint(ContentJson& level);
// Sets the hint's points (level units), rounded to thousandths, wiring the hint first.
void SetHintPoints(ContentJson& level, const std::vector<engine::Vec2>& points);

}  // namespace inkwall
