// What every run of a game on this engine sets up around its scene, from the engine
// options: the trace, the data folder and its store, the scripted input, and the seed.
#pragma once

#include <memory>
#include <optional>

#include "engine/app/engine_options.h"
#include "engine/app/input_script_player.h"
#include "engine/app/trace_file.h"
#include "engine/core/scene.h"
#include "engine/store/key_value_store.h"

namespace engine {

class RunContext {
 public:
  // Opens the trace first, so that what goes wrong later is traced too. Throws (with a
  // message fit to print) when the trace, the data folder or the input script is unusable.
  explicit RunContext(const EngineOptions& options);
  ~RunContext();
  RunContext(const RunContext&) = delete;
  RunContext& operator=(const RunContext&) = delete;

  Scene& scene() { return *scene_; }
  KeyValueStore& store() { return *store_; }
  // The scripted input, when the run has one.
  InputScriptPlayer* script() { return script_ ? &*script_ : nullptr; }

  // Ends the run: clears the scene and writes the trace's closing summary.
  void Finish();

 private:
  std::unique_ptr<TraceFile> trace_;
  std::unique_ptr<KeyValueStore> store_;
  std::optional<InputScriptPlayer> script_;
  std::unique_ptr<Scene> scene_;
  bool finished_ = false;
};

}  // namespace engine
