#include "game/progress/level_previews.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <sstream>
#include <system_error>

#include "engine/content/instantiate.h"
#include "engine/core/log.h"
#include "engine/physics/physics_world.h"
#include "engine/services/async_tasks.h"
#include "engine/tween/tween_system.h"
#include "game/level/game_manager.h"

namespace inkwall {
namespace {

namespace fs = std::filesystem;

// FNV-1a, 64 bits: a stable name for a file's bytes, not a guard against tampering.
uint64_t Hash(std::string_view bytes, uint64_t hash = 14695981039346656037ull) {
  for (const char c : bytes) hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ull;
  return hash;
}

std::string ReadBytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return {};
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// Every file's name and bytes under the folders, in a fixed order.
uint64_t StampOf(const std::vector<fs::path>& folders) {
  std::vector<fs::path> files;
  std::error_code error;
  for (const fs::path& folder : folders)
    for (fs::recursive_directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
      if (it->is_regular_file(error)) files.push_back(it->path());
  std::sort(files.begin(), files.end());
  uint64_t stamp = Hash("look");
  for (const fs::path& file : files) stamp = Hash(ReadBytes(file), Hash(file.filename().string(), stamp));
  return stamp;
}

}  // namespace

LevelPreviews::LevelPreviews(engine::Scene& scene, Def def) : scene_(scene), def_(std::move(def)) {
  lookStamp_ =
      Hash(fmt::format("{}x{} drawn {}", def_.width, def_.height, kDrawing), StampOf(def_.lookFolders));
  std::error_code error;
  fs::create_directories(def_.cacheFolder, error);
  if (error)
    engine::Log::Warning(
        fmt::format("level previews: cannot make {}: {}", def_.cacheFolder.string(), error.message()));
  scene_.AddSystem(*this);
}

LevelPreviews::~LevelPreviews() {
  scene_.RemoveSystem(*this);
  painter_.reset();
  if (renderer_) SDL_DestroyRenderer(renderer_);
}

const std::vector<const engine::Template*>& LevelPreviews::Levels() {
  // The game manager's list may grow (a level file played from the command line).
  const GameManager* game = GameManager::Instance();
  if (game && game->levels.size() != levels_.size()) {
    levels_.clear();
    for (const auto& level : game->levels) levels_.push_back(level.get());
    pictures_.resize(levels_.size());
    made_.resize(levels_.size(), false);
  }
  return levels_;
}

std::string LevelPreviews::Picture(int index) {
  if (index < 0 || index >= static_cast<int>(Levels().size())) return {};
  const auto at = static_cast<size_t>(index);
  if (made_[at]) return pictures_[at];
  if (std::find(wanted_.begin(), wanted_.end(), index) == wanted_.end()) wanted_.push_front(index);
  return {};
}

void LevelPreviews::MakeDue() {
  // The first drawing turns every sprite into pixels at preview size, which takes a few
  // frames' time: it is a frame's share of its own, done while nothing else is due.
  if (!painter_) return WarmUp();
  const size_t count = Levels().size();
  // The ones asked for first, then the rest in order; cached ones cost a file check each.
  while (!wanted_.empty() || nextInOrder_ < count) {
    int index;
    if (!wanted_.empty()) {
      index = wanted_.front();
      wanted_.pop_front();
    } else {
      index = static_cast<int>(nextInOrder_++);
    }
    if (Make(index)) return;
  }
}

void LevelPreviews::MakeAll() {
  for (int index = 0; index < static_cast<int>(Levels().size()); ++index) Make(index);
}

bool LevelPreviews::Make(int index) {
  if (index < 0 || index >= static_cast<int>(Levels().size()) || made_[static_cast<size_t>(index)])
    return false;
  const auto at = static_cast<size_t>(index);
  made_[at] = true;
  const engine::Template* level = levels_[at];
  if (!level) return false;
  const fs::path file = CacheFile(*level);
  std::error_code error;
  if (fs::exists(file, error)) {
    pictures_[at] = file.string();
    return false;
  }
  try {
    Save(Draw(*level), file, index);
  } catch (const std::exception& e) {
    engine::Log::Warning(fmt::format("level previews: level {}: {}", index + 1, e.what()));
  }
  ++drawn_;
  return true;
}

void LevelPreviews::Save(engine::SurfacePtr picture, const fs::path& file, int index) {
  // Encoding the picture is the slower half of making a preview: it is done off the main
  // thread, and the preview is shown once its file is whole. The task owns the picture, so
  // that a task dropped unrun (the program ending) frees it too.
  std::shared_ptr<SDL_Surface> frame(picture.release(), engine::SurfaceDeleter{});
  engine::AsyncTasks::Current().RunInBackground(
      [this, frame, file, index, alive = std::weak_ptr<int>(alive_)] {
        std::string failure;
        try {
          const fs::path partial = fs::path(file).concat(".part");
          engine::SavePng(frame.get(), partial);
          fs::rename(partial, file);
        } catch (const std::exception& e) {
          failure = e.what();
        }
        engine::AsyncTasks::Current().RunOnMainThread([alive, file, index, failure, self = this] {
          if (!alive.lock()) return;
          if (failure.empty())
            self->pictures_[static_cast<size_t>(index)] = file.string();
          else
            engine::Log::Warning(fmt::format("level previews: level {}: {}", index + 1, failure));
        });
      });
}

fs::path LevelPreviews::CacheFile(const engine::Template& level) const {
  std::string bytes = ReadBytes(level.file());
  if (bytes.empty()) bytes = level.name();
  return def_.cacheFolder / fmt::format("{:016x}.png", Hash(bytes, lookStamp_));
}

void LevelPreviews::WarmUp() {
  surface_ = engine::SurfacePtr(
      SDL_CreateRGBSurfaceWithFormat(0, def_.width, def_.height, 32, SDL_PIXELFORMAT_ARGB8888));
  if (surface_) renderer_ = SDL_CreateSoftwareRenderer(surface_.get());
  if (!renderer_) {
    engine::Log::Warning(fmt::format("level previews: cannot draw: {}", SDL_GetError()));
    return;
  }
  painter_ = std::make_unique<engine::SceneRenderer>(renderer_, def_.look);
  engine::Scene backdrop;
  if (def_.backdrop) engine::Instantiate(backdrop, *def_.backdrop);
  painter_->Draw(backdrop);
  backdrop.Clear();
}

engine::SurfacePtr LevelPreviews::Draw(const engine::Template& level) {
  if (!painter_) WarmUp();
  if (!painter_) throw engine::RenderError("no renderer to draw previews with");
  // The level in a scene of its own, as the game places it, without its hint: its first
  // frame, before anything has moved.
  {
    engine::Scene preview;
    engine::PhysicsWorld physics(preview);
    engine::TweenSystem tweens(preview);
    if (def_.backdrop) engine::Instantiate(preview, *def_.backdrop);
    engine::Object& instance = engine::Instantiate(preview, level, engine::Vec2{0, 0});
    instance.transform().SetLocalScale({GameManager::kLevelScale, GameManager::kLevelScale});
    if (engine::Transform* hint = instance.transform().Find("Hint")) hint->object().SetActive(false);
    // Started, not updated: the dogs put on their looks, and nothing reads the player's
    // finger or reaches the game being played.
    preview.StartPending();
    painter_->Draw(preview);
    SDL_RenderFlush(renderer_);
    preview.Clear();
  }
  engine::SurfacePtr picture(SDL_DuplicateSurface(surface_.get()));
  if (!picture) throw engine::RenderError(fmt::format("cannot keep a preview: {}", SDL_GetError()));
  return picture;
}

void LevelPreviewMaker::Update() {
  if (LevelPreviews* previews = scene().FindSystem<LevelPreviews>()) previews->MakeDue();
}

}  // namespace inkwall
