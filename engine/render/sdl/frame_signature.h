// A fingerprint of what a frame shows, built from everything the painters read to draw
// it: two frames with the same fingerprint look the same, so the second need not be drawn.
#pragma once

#include <cstdint>
#include <cstring>
#include <string_view>
#include <type_traits>

#include "engine/core/transform.h"
#include "engine/core/vec.h"

namespace engine {

class FrameSignature {
 public:
  // Adds plain values (numbers, flags, enums) by their bytes.
  template <class T>
  requires std::is_arithmetic_v<T> || std::is_enum_v<T> FrameSignature& Add(T value) {
    unsigned char bytes[sizeof(T)];
    std::memcpy(bytes, &value, sizeof(T));
    return AddBytes(bytes, sizeof(T));
  }
  FrameSignature& Add(Vec2 v) { return Add(v.x).Add(v.y); }
  FrameSignature& Add(const Color& c) { return Add(c.r).Add(c.g).Add(c.b).Add(c.a); }
  FrameSignature& Add(const Affine2& a) { return Add(a.x).Add(a.y).Add(a.origin); }
  // Text with its length, so that "ab"+"c" and "a"+"bc" differ.
  FrameSignature& Add(std::string_view text) {
    Add(text.size());
    return AddBytes(text.data(), text.size());
  }
  FrameSignature& Add(const char* text) { return Add(std::string_view(text)); }

  uint64_t value() const { return hash_; }
  friend bool operator==(const FrameSignature&, const FrameSignature&) = default;

 private:
  // FNV-1a: a frame's worth of values is hashed in microseconds.
  FrameSignature& AddBytes(const void* data, size_t size) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < size; ++i) hash_ = (hash_ ^ bytes[i]) * 0x100000001b3ull;
    return *this;
  }

  uint64_t hash_ = 0xcbf29ce484222325ull;
};

}  // namespace engine
