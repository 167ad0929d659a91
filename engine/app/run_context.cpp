#include "engine/app/run_context.h"

#include "engine/app/input_script.h"
#include "engine/core/trace.h"
#include "engine/store/data_folder.h"
#include "engine/store/prefs.h"
#include "engine/store/sqlite_store.h"

namespace engine {

RunContext::RunContext(const EngineOptions& options) {
  if (!options.tracePath.empty()) trace_ = std::make_unique<TraceFile>(options.tracePath);

  const auto folder = DataFolder::Resolve(options.dataDir.empty()
                                              ? std::nullopt
                                              : std::optional<std::filesystem::path>(options.dataDir));
  store_ = std::make_unique<SqliteStore>(folder);
  store_->SetObserver({.onSet = [](const std::string& key,
                                   int value) { Trace::Emit("store", {{"key", key}, {"value", value}}); },
                       .onDeleteAll = [] { Trace::Emit("store_clear"); }});
  Prefs::Use(store_.get());

  if (!options.inputPath.empty()) script_.emplace(InputScript::Load(options.inputPath).events());

  scene_ = std::make_unique<Scene>(options.seed);
  Scene::SetActive(scene_.get());
  if (trace_) trace_->SetClock(&scene_->time);
}

RunContext::~RunContext() {
  Finish();
  Prefs::Use(nullptr);
}

void RunContext::Finish() {
  if (finished_) return;
  finished_ = true;
  // The closing summary still carries the game time at which the run ended.
  scene_->Clear();
  if (trace_) {
    nlohmann::json snapshot = nlohmann::json::object();
    for (const auto& [key, value] : store_->Entries()) snapshot[key] = value;
    trace_->Close(snapshot);
  }
}

}  // namespace engine
