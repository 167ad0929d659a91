// The templates the game can instantiate, by name, loaded from JSON files. Every load is
// checked in full and is all or nothing: a file with a fault leaves the library as it was.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/content/template.h"

namespace engine {

class ComponentRegistry;

class TemplateLibrary {
 public:
  // The registry must outlive the library: templates refer to its component types.
  explicit TemplateLibrary(const ComponentRegistry& registry) : registry_(registry) {}
  // A library over `base`: names not found here are looked up there, and a template loaded
  // here may take the name of one in the base (a level file being edited, say).
  TemplateLibrary(const ComponentRegistry& registry, const TemplateLibrary& base)
      : registry_(registry), base_(&base) {}
  TemplateLibrary(const TemplateLibrary&) = delete;
  TemplateLibrary& operator=(const TemplateLibrary&) = delete;

  // Every *.json file under `folder` and its subfolders, as one load.
  void LoadFolder(const std::filesystem::path& folder);
  // Returns the file's template.
  const Template& LoadFile(const std::filesystem::path& file);
  // A template written in `text`; `sourceName` stands for its file in names and messages.
  void LoadText(std::string_view text, std::string_view sourceName);

  const Template* Find(std::string_view name) const;
  // Throws ContentError naming the template when there is none of that name.
  const Template& Get(std::string_view name) const;
  // The names of every template, sorted.
  std::vector<std::string> names() const;

 private:
  // Files as (name in messages, text).
  std::vector<const Template*> Load(const std::vector<std::pair<std::string, std::string>>& files);
  const Template* FindHere(std::string_view name) const;

  const ComponentRegistry& registry_;
  const TemplateLibrary* base_ = nullptr;
  std::map<std::string, std::unique_ptr<Template>, std::less<>> templates_;
};

}  // namespace engine
