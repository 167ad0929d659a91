// The trace: one record for every observable effect of a run (log lines, store writes,
// sounds, stages...). Modules emit records here; the program decides where they go.
#pragma once

#include <functional>
#include <nlohmann/json.hpp>
#include <string_view>

namespace engine {

class Trace {
 public:
  using Sink = std::function<void(std::string_view type, const nlohmann::json& fields)>;

  // Sends one record; nothing happens while no sink is installed, or while the calling
  // thread is silenced.
  static void Emit(std::string_view type, const nlohmann::json& fields = nlohmann::json::object());
  // Installs the one sink (an empty function removes it).
  static void SetSink(Sink sink);

  // While one lives, what its thread emits goes nowhere: what a scene apart from the run's
  // does (a level built for its preview) is none of the run's record. Other threads emit
  // as before.
  class Silence {
   public:
    Silence();
    ~Silence();
    Silence(const Silence&) = delete;
    Silence& operator=(const Silence&) = delete;
  };
};

}  // namespace engine
