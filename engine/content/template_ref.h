// A field that names another template (a bee a hive spawns, the next screen): resolved at
// load to the template itself, which lives as long as the library that loaded it.
#pragma once

#include <stdexcept>

namespace engine {

class Template;

class TemplateRef {
 public:
  TemplateRef() = default;
  explicit TemplateRef(const Template* target) : target_(target) {}

  const Template* get() const { return target_; }
  explicit operator bool() const { return target_ != nullptr; }
  const Template& operator*() const {
    if (!target_) throw std::logic_error("use of an empty template reference");
    return *target_;
  }
  const Template* operator->() const { return &operator*(); }

 private:
  const Template* target_ = nullptr;
};

}  // namespace engine
