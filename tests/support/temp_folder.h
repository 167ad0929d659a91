// A fresh folder under the system's temp folder for one test, removed with everything in it
// when the test ends; Write puts a file in it, making its subfolders.
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <string_view>

namespace test_support {

class TempFolder {
 public:
  TempFolder() {
    // mkdtemp replaces the trailing six X's with a name no other folder has.
    std::string name = (std::filesystem::temp_directory_path() / "inkwall-XXXXXX").string();
    if (!::mkdtemp(name.data())) throw std::runtime_error("cannot make a temp folder from " + name);
    path_ = name;
  }
  ~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }

  std::filesystem::path Write(const std::string& relative, std::string_view text) const {
    const auto file = path_ / relative;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
    return file;
  }

 private:
  std::filesystem::path path_;
};

}  // namespace test_support
