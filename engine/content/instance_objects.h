// The live objects of one template's instance, by their index in the template's outline:
// how references written in that template find what they point at while it is built.
#pragma once

#include <span>

namespace engine {

class Object;

class InstanceObjects {
 public:
  explicit InstanceObjects(std::span<Object* const> objects) : objects_(objects) {}
  Object& at(int index) const { return *objects_[static_cast<size_t>(index)]; }

 private:
  std::span<Object* const> objects_;
};

}  // namespace engine
