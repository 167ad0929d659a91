// A checked reference to a scene object or component: it reads as empty once the thing
// it names has been destroyed, so game code never follows a dangling pointer.
#pragma once

#include <memory>
#include <stdexcept>
#include <type_traits>

namespace engine {

template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  Handle(T* raw, std::weak_ptr<void> life) : raw_(raw), life_(std::move(life)) {}
  template <class U>
  requires std::is_convertible_v<U*, T*> Handle(const Handle<U>& other)
      : raw_(other.get()), life_(other.life()) {}

  T* get() const { return life_.expired() ? nullptr : raw_; }
  explicit operator bool() const { return get() != nullptr; }
  T* operator->() const { return &operator*(); }
  T& operator*() const {
    T* p = get();
    if (!p) throw std::logic_error("use of an empty or destroyed handle");
    return *p;
  }

  const std::weak_ptr<void>& life() const { return life_; }
  void Reset() { *this = Handle(); }

  friend bool operator==(const Handle& a, const Handle& b) { return a.get() == b.get(); }
  friend bool operator==(const Handle& a, std::nullptr_t) { return a.get() == nullptr; }

 private:
  T* raw_ = nullptr;
  std::weak_ptr<void> life_;
};

// The handle of `from` as a T, empty when it is no T.
template <class T, class U>
Handle<T> HandleCast(const Handle<U>& from) {
  T* cast = dynamic_cast<T*>(from.get());
  return cast ? Handle<T>(cast, from.life()) : Handle<T>();
}

}  // namespace engine
