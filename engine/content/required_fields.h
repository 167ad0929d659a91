// The check that a template, made whole as the game makes it, leaves no required field of
// its components unset: a prefab may leave one to the templates that place it (a level
// fills in a dog's level), but what the game creates by itself must be complete.
#pragma once

namespace engine {

class Template;

// Throws ContentError "<file>: <JSON path>: <Type> needs "<field>"" at the first component
// of `whole`, its instances' components included, that leaves a required field unset by its
// own values and by every override above it. Template fields call it on what they name
// when their load ends; the program calls it on the templates it makes by name.
void CheckRequiredFields(const Template& whole);

}  // namespace engine
