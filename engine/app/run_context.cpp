#include "engine/app/run_context.h"

#include "engine/audio/audio_backend.h"
#include "engine/core/trace.h"
#include "engine/input/input_script.h"
#include "engine/input/scripted_input_source.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/render/sdl/sprite_cache.h"
#include "engine/services/vibrator.h"
#include "engine/store/data_folder.h"
#include "engine/store/data_folder_lock.h"
#include "engine/store/memory_store.h"
#include "engine/store/prefs.h"
#include "engine/store/sqlite_store.h"

namespace engine {

RunContext::RunContext(const EngineOptions& options, RunSetup setup) {
  // A bad script is refused before the trace, the player's data folder and store are touched.
  std::vector<InputEvent> script;
  if (!options.inputPath.empty()) script = InputScript::Load(options.inputPath).events();
  if (!options.tracePath.empty()) trace_ = std::make_unique<TraceFile>(options.tracePath);

  if (setup.playerData) {
    const auto folder = DataFolder::Resolve(
        options.dataDir.empty() ? std::nullopt : std::optional<std::filesystem::path>(options.dataDir));
    folderLock_ = std::make_unique<DataFolderLock>(folder);
    store_ = std::make_unique<SqliteStore>(folder);
    dataFolder_ = folder;
  } else {
    store_ = std::make_unique<MemoryStore>();
  }
  store_->SetObserver({.onSet =
                           [](const std::string& key, int value) {
                             Trace::Emit("store", {{"key", key}, {"value", value}});
                           },
                       .onDeleteAll = [] { Trace::Emit("store_clear"); }});

  scene_ = std::make_unique<Scene>(options.seed);
  physics_ = std::make_unique<PhysicsWorld>(*scene_);
  tweens_ = std::make_unique<TweenSystem>(*scene_);
  ui_ = std::make_unique<UIInput>(*scene_);
  if (!options.inputPath.empty()) PlayScript(std::move(script), options.inputPath);

  if (!setup.spriteFolder.empty()) spriteSizes_ = std::make_unique<SpriteCache>(nullptr, setup.spriteFolder);

  // Installed last, once nothing can throw: a run that fails to start leaves nothing global
  // pointing into it.
  Install(setup.audio, setup.vibrator);
}

RunContext::~RunContext() {
  End();
  Uninstall();
}

void RunContext::Install(AudioBackend* audio, Vibrator* vibrator) {
  Prefs::Use(store_.get());
  Scene::SetActive(scene_.get());
  Input::SetActive(&input_);
  AudioBackend::Use(audio);
  Vibrator::Use(vibrator);
  if (spriteSizes_) spriteSizes_->InstallSizeLookup();
  Screen::SetSize(Screen::kReferenceWidth, Screen::kReferenceHeight);
  if (trace_) trace_->SetClock(&scene_->time);
}

void RunContext::Uninstall() {
  if (trace_) trace_->SetClock(nullptr);
  Screen::SetSize(Screen::kReferenceWidth, Screen::kReferenceHeight);
  spriteSizes_.reset();  // removes its size lookup
  Vibrator::Use(nullptr);
  AudioBackend::Use(nullptr);
  Input::SetActive(nullptr);
  Scene::SetActive(nullptr);
  Prefs::Use(nullptr);
}

void RunContext::PlayScript(std::vector<InputEvent> events, std::string sourceName) {
  auto source = std::make_unique<ScriptedInputSource>(std::move(events), std::move(sourceName));
  // The UI says itself why a button cannot take a tap now; the script refuses a name that
  // no button has.
  source->SetTapHandler(
      [this](const std::string& name) { return ui_->ClickNamed(name) != UIInput::TapOutcome::Unknown; });
  ScriptedInputSource* script = source.get();
  SetInputSource(std::move(source));
  script_ = script;
}

void RunContext::AddScriptedInput(const std::vector<InputEvent>& events) {
  if (script_)
    script_->Add(events);
  else
    PlayScript(events, "input script");
}

void RunContext::PollInput() {
  // A trace that can no longer be written ends the run at the next frame: what it would
  // record is lost.
  if (trace_) trace_->ThrowIfFailed();
  input_.BeginFrame();
  // Scripts are timed from the start of the run, so a paused game can still be tapped on.
  if (source_) source_->Poll(input_, scene_->time.unscaledTime);
  input_.PlaceWith(Camera::MainOf(*scene_));
  for (ApplicationEvent event : input_.applicationEvents()) {
    switch (event) {
      case ApplicationEvent::FocusLost:
      case ApplicationEvent::FocusGained:
        scene_->SendApplicationFocus(event == ApplicationEvent::FocusGained);
        break;
      case ApplicationEvent::Paused:
      case ApplicationEvent::Resumed:
        scene_->SendApplicationPause(event == ApplicationEvent::Paused);
        break;
    }
  }
  // Under a modal canvas (or as one closes), and for a press the UI captured, the pointer
  // belongs to the UI alone.
  const bool modal = ui_->modal();
  if (input_.pointerDown()) ui_->PointerDown(input_.pointerPosition());
  if (input_.pointerUp()) ui_->PointerUp(input_.pointerPosition());
  if (modal || ui_->takesPointer()) input_.WithholdPointer();
}

void RunContext::Finish() {
  End();
  if (trace_) trace_->ThrowIfFailed();
}

void RunContext::End() {
  if (finished_) return;
  finished_ = true;
  // The closing summary still carries the game time at which the run ended.
  scene_->Clear();
  if (trace_) {
    nlohmann::json snapshot = nlohmann::json::object();
    for (const auto& [key, value] : store_->entries()) snapshot[key] = value;
    trace_->Close(snapshot);
  }
}

}  // namespace engine
