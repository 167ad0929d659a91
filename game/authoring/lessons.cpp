/*
 * Finds the lesson at a level's index and lists where a verdict departs from it: its own family
 * failing to win, or another taught family winning.
 */
#include "game/authoring/lessons.h"

#include <fmt/format.h>

namespace inkwall {

std::optional<Lesson> LessonAt(int index) {
  for (const Lesson& lesson : kLessons)
    if (lesson.index == index) return lesson;
  return std::nullopt;
}

std::vector<std::string> LessonFaults(const Lesson& lesson, const GenericVerdict& verdict) {
  std::vector<std::string> faults;
  if (!verdict.FallsTo(lesson.family))
    faults.push_back(fmt::format("no {} wins the level that teaches it", lesson.family));
  // Families without a lesson, such as roof and box, may win without a fault.
  for (const Lesson& other : kLessons)
    if (std::string(other.family) != lesson.family && verdict.FallsTo(other.family))
      faults.push_back(fmt::format("a {} wins the level that teaches the {}", other.family, lesson.family));
  return faults;
}

}  // namespace inkwall
