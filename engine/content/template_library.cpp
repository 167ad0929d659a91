/*
 * Reads files or text into (name, text) pairs and passes them through Load, which runs one
 * TemplateLoader over them and takes ownership of what it made. The map changes only after Finish
 * has returned, so an exception while reading or checking leaves it as it was. Lookups try the
 * library's own map first and then the base, so a name here hides the same name beneath.
 */
#include "engine/content/template_library.h"

#include "engine/content/content_error.h"
#include "engine/content/content_files.h"
#include "engine/content/template_loader.h"

namespace engine {

void TemplateLibrary::LoadFolder(const std::filesystem::path& folder) {
  std::vector<std::pair<std::string, std::string>> files;
  for (const auto& path : JsonFilesIn(folder)) files.emplace_back(path.string(), ReadContentFile(path));
  Load(files);
}

const Template& TemplateLibrary::LoadFile(const std::filesystem::path& file) {
  return *Load({{file.string(), ReadContentFile(file)}}).front();
}

void TemplateLibrary::LoadText(std::string_view text, std::string_view sourceName) {
  Load({{std::string(sourceName), std::string(text)}});
}

std::vector<const Template*> TemplateLibrary::Load(
    const std::vector<std::pair<std::string, std::string>>& files) {
  // References may resolve into the base, but only a name in this library counts as taken.
  TemplateLoader loader(
      registry_, [this](std::string_view name) { return Find(name); },
      [this](std::string_view name) { return FindHere(name); });
  for (const auto& [file, text] : files) loader.Add(file, text);
  std::vector<const Template*> loaded;
  for (auto& made : loader.Finish()) {
    loaded.push_back(made.get());
    // Copied first, as the template is moved from in the next call. The pointers in `loaded` stay
    // good: the unique_ptr moves, not the Template.
    std::string name = made->name();
    templates_.emplace(std::move(name), std::move(made));
  }
  return loaded;
}

const Template* TemplateLibrary::FindHere(std::string_view name) const {
  auto it = templates_.find(name);
  return it == templates_.end() ? nullptr : it->second.get();
}

const Template* TemplateLibrary::Find(std::string_view name) const {
  if (const Template* here = FindHere(name)) return here;
  return base_ ? base_->Find(name) : nullptr;
}

const Template& TemplateLibrary::Get(std::string_view name) const {
  const Template* found = Find(name);
  if (!found) throw ContentError("", "no template named \"" + std::string(name) + "\" is loaded");
  return *found;
}

std::vector<std::string> TemplateLibrary::names() const {
  std::vector<std::string> all;
  for (const auto& entry : templates_) all.push_back(entry.first);
  return all;
}

}  // namespace engine
