// A fingerprint of plain values, built up one value after another: what one drawing of a
// frame is made of, so that two drawings with the same fingerprint draw the same pixels.
#pragma once

#include <cstdint>
#include <cstring>
#include <string_view>
#include <type_traits>

#include "engine/core/transform.h"
#include "engine/core/vec.h"

namespace engine {

class Fingerprint {
 public:
  // Adds a plain value (a number, a flag, an enum) of up to eight bytes.
  template <class T>
  requires(std::is_arithmetic_v<T> || std::is_enum_v<T>) && (sizeof(T) <= 8) Fingerprint& Add(T value) {
    uint64_t word = 0;
    std::memcpy(&word, &value, sizeof(T));
    return Mix(word);
  }
  Fingerprint& Add(Vec2 v) { return Add(v.x).Add(v.y); }
  Fingerprint& Add(const Color& c) { return Add(c.r).Add(c.g).Add(c.b).Add(c.a); }
  Fingerprint& Add(const Affine2& a) { return Add(a.x).Add(a.y).Add(a.origin); }
  // Text with its length, so that "ab"+"c" and "a"+"bc" differ.
  Fingerprint& Add(std::string_view text) {
    Add(text.size());
    return AddBytes(text.data(), text.size());
  }
  Fingerprint& Add(const char* text) { return Add(std::string_view(text)); }
  // Plain bytes (an array of plain structs), eight at a time.
  Fingerprint& AddBytes(const void* data, size_t size) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (; size >= 8; bytes += 8, size -= 8) {
      uint64_t word;
      std::memcpy(&word, bytes, 8);
      Mix(word);
    }
    uint64_t rest = 0;
    if (size > 0) std::memcpy(&rest, bytes, size);
    return Mix(rest ^ (static_cast<uint64_t>(size) << 56));
  }

  uint64_t value() const { return hash_; }
  friend bool operator==(const Fingerprint&, const Fingerprint&) = default;

 private:
  // FNV-1a over eight-byte words, with a final spread so that near values land far apart:
  // a frame's worth of values is hashed in microseconds.
  Fingerprint& Mix(uint64_t word) {
    hash_ = (hash_ ^ word) * 0x100000001b3ull;
    hash_ ^= hash_ >> 29;
    return *this;
  }

  uint64_t hash_ = 0xcbf29ce484222325ull;
};

}  // namespace engine
