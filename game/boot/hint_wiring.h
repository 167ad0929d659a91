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

}  // namespace inkwall
