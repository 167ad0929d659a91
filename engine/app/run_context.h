// What every run of a game on this engine sets up around its scene, from the engine
// options: the trace, the data folder and its store, the scene with its systems, and input;
// and the one owner of what the engine keeps process-wide while the run lives.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/app/engine_options.h"
#include "engine/app/trace_file.h"
#include "engine/core/scene.h"
#include "engine/input/input.h"
#include "engine/input/input_event.h"
#include "engine/input/input_source.h"
#include "engine/physics/physics_world.h"
#include "engine/store/key_value_store.h"
#include "engine/tween/tween_system.h"
#include "engine/ui/ui_input.h"

namespace engine {

class AudioBackend;
class DataFolderLock;
class ScriptedInputSource;
class SpriteCache;
class Vibrator;

// What a program hands its run beyond the options.
struct RunSetup {
  // False: the store lives in memory only (level checks never touch the player's progress).
  bool playerData = true;
  // The sound device; none plays silently.
  AudioBackend* audio = nullptr;
  // The vibrating device; with none, vibrations are only traced.
  Vibrator* vibrator = nullptr;
  // Where the sprites are, so that UI images sized to their sprite take the SVG's own size.
  std::filesystem::path spriteFolder{};
};

// While a run lives, the engine's process-wide slots point into it, installed together when
// it has started and removed together when it ends, and by nothing else: the active scene
// and input, the store behind Prefs, the audio backend, the vibrator, the sprite sizes and
// the screen size (the reference screen). The trace file, first made and last gone, is the
// trace and log sink. An IsolatedScene borrows the first five, and silences the trace, only
// while work runs inside it.
class RunContext {
 public:
  // Reads the input script first, so that a bad one leaves nothing written; then opens the
  // trace, so that what goes wrong later is traced too; then takes the data folder for this
  // run alone (DataFolderLock) and opens its store. Throws (with a message fit to print) when
  // the trace, the input script, the data folder or its store is unusable, or another copy of
  // the game has the folder, leaving nothing installed.
  explicit RunContext(const EngineOptions& options, RunSetup setup = {});
  ~RunContext();
  RunContext(const RunContext&) = delete;
  RunContext& operator=(const RunContext&) = delete;

  Scene& scene() { return *scene_; }
  KeyValueStore& store() { return *store_; }
  Input& input() { return input_; }
  // The player's data folder; empty when the run keeps its data in memory.
  const std::filesystem::path& dataFolder() const { return dataFolder_; }
  UIInput& ui() { return *ui_; }
  // Where the pointer and keys come from: the scripted input when the run has one; a
  // window installs its own source.
  void SetInputSource(std::unique_ptr<InputSource> source) {
    ownedSource_ = std::move(source);
    source_ = ownedSource_.get();
    script_ = nullptr;
  }
  // A source that lives elsewhere (the window) and outlives the run.
  void SetInputSource(InputSource& source) {
    ownedSource_.reset();
    source_ = &source;
    script_ = nullptr;
  }
  // Plays these events (in non-decreasing time order) as scripted input: among the events
  // of the script the run plays, when it plays one (a stroke drawn beside the script's own
  // taps), else as the run's input from now on.
  void AddScriptedInput(const std::vector<InputEvent>& events);

  // Reads this frame's input, places the pointer in the world, tells the scene's components
  // what happened to the application (focus, background) and routes pointer presses and
  // releases to the UI; while the UI takes the pointer (a modal canvas, a captured press)
  // the game reads none. Throws OutputFileError first once the trace could not be written.
  void PollInput();

  // Ends the run: clears the scene and writes the trace's closing summary; throws
  // OutputFileError when any of the trace could not be written.
  void Finish();

 private:
  // Finish without the throw, for the destructor.
  void End();
  void Install(AudioBackend* audio, Vibrator* vibrator);
  // Makes the script the run's input; its taps go to the UI's buttons by name.
  void PlayScript(std::vector<InputEvent> events, std::string sourceName);
  void Uninstall();

  // Declared in the order they are needed; the scene is cleared before its systems go.
  std::unique_ptr<TraceFile> trace_;
  // Held from before the store opens until after everything in the folder has closed.
  std::unique_ptr<DataFolderLock> folderLock_;
  std::unique_ptr<KeyValueStore> store_;
  std::unique_ptr<Scene> scene_;
  std::unique_ptr<PhysicsWorld> physics_;
  std::unique_ptr<TweenSystem> tweens_;
  std::unique_ptr<UIInput> ui_;
  Input input_;
  std::unique_ptr<SpriteCache> spriteSizes_;
  std::unique_ptr<InputSource> ownedSource_;
  InputSource* source_ = nullptr;
  // The owned source when it is a script, which more scripted input can join.
  ScriptedInputSource* script_ = nullptr;
  std::filesystem::path dataFolder_;
  bool finished_ = false;
};

}  // namespace engine
