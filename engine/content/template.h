// A loaded template ("prefab"): a checked object tree that Instantiate copies into a scene.
// Templates are made by a TemplateLibrary and live as long as it does.
#pragma once

#include <string>

#include "engine/content/template_node.h"
#include "engine/content/template_outline.h"

namespace engine {

class Template {
 public:
  Template(std::string name, std::string file) : name_(std::move(name)), file_(std::move(file)) {}
  Template(const Template&) = delete;
  Template& operator=(const Template&) = delete;

  const std::string& name() const { return name_; }
  // The file it was loaded from, as its errors name it.
  const std::string& file() const { return file_; }
  const TemplateNode& root() const { return root_; }
  const TemplateOutline& outline() const { return outline_; }

 private:
  friend class TemplateLoader;

  std::string name_;
  std::string file_;
  TemplateNode root_;
  TemplateOutline outline_;
};

}  // namespace engine
