// The raw bytes of files in the store tests' temp folders, to damage a store or to check
// that a kept file is unchanged.
#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace engine::testing {

inline std::string ReadBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteBytes(const std::filesystem::path& file, const std::string& bytes) {
  std::ofstream(file, std::ios::binary) << bytes;
}

}  // namespace engine::testing
