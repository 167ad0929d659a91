// The first levels of the list teach the families of strokes one at a time: on each, a
// stroke of its family wins and none of the other families taught there does, so that the
// player needs the new one.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "game/authoring/generic_answers.h"

namespace inkwall {

struct Lesson {
  int index;
  // One of GenericFamilies().
  const char* family;
};

inline constexpr std::array<Lesson, 5> kLessons{{
    {0, "dome"},
    {1, "wall"},
    {2, "lid"},
    {3, "ramp"},
    {4, "lean-to"},
}};

// The lesson level `index` is, if any.
std::optional<Lesson> LessonAt(int index);

// What keeps the level from teaching its lesson: its family does not win it, or another
// family a lesson teaches does.
std::vector<std::string> LessonFaults(const Lesson& lesson, const GenericVerdict& verdict);

}  // namespace inkwall
