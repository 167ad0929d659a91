/*
 * Keeps one process-wide pointer to the installed store and passes the static calls on through
 * Installed(), which checks the pointer first, so Use must come before any value is read or
 * written.
 */
#include "engine/store/prefs.h"

#include <stdexcept>
#include <utility>

namespace engine {
namespace {

KeyValueStore* installed = nullptr;

}  // namespace

// Passing the returned pointer to a later Use puts the previous store back.
KeyValueStore* Prefs::Use(KeyValueStore* store) { return std::exchange(installed, store); }

int Prefs::GetInt(const std::string& key, int defaultValue) { return Installed().GetInt(key, defaultValue); }

void Prefs::SetInt(const std::string& key, int value) { Installed().SetInt(key, value); }

void Prefs::SetInts(const std::vector<std::pair<std::string, int>>& values) { Installed().SetInts(values); }

bool Prefs::HasKey(const std::string& key) { return Installed().HasKey(key); }

void Prefs::DeleteAll() { Installed().DeleteAll(); }

KeyValueStore& Prefs::Installed() {
  if (installed == nullptr) {
    throw std::logic_error("Prefs used before a store was installed with Prefs::Use");
  }
  return *installed;
}

}  // namespace engine
