// The hint of every level wired to the level's own child named "Hint": checked on the levels
// as the game makes them, and set in level files by the content tool that wires them.
#pragma once

#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>

namespace engine {
class Template;
}  // namespace engine

namespace inkwall {

// What is wrong with the level's hint reference, or nothing: the level has no child named
// "Hint", more than one, or its hint names another object.
std::optional<std::string> HintWiringFault(const engine::Template& level);

// The get-hint command, over every level file of the content's levels folder, read as JSON
// (a level whose hint is unset does not load as content): looks at the level's children in
// order and, for each named "Hint", logs "ok" and makes the level controller's hint name it,
// writing the files that change. Prints a line for each level it changed and for each that
// has no such child; returns how many have none.
int GetHint(const std::filesystem::path& contentFolder, std::FILE* out);

}  // namespace inkwall
