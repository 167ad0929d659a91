#include "game/progress/level_previews.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>
#include <system_error>

#include "engine/app/isolated_scene.h"
#include "engine/content/instantiate.h"
#include "engine/core/log.h"
#include "engine/services/async_tasks.h"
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

// A preview in the cache: a file with something in it (a crash can leave an empty one).
bool Cached(const fs::path& file) {
  std::error_code error;
  return fs::is_regular_file(file, error) && fs::file_size(file, error) > 0 && !error;
}

// A preview's name is its file's path, which the sprites would take as under their own
// folder were it relative (a data folder given as a relative path).
LevelPreviews::Def AbsoluteCache(LevelPreviews::Def def) {
  std::error_code error;
  const fs::path absolute = fs::absolute(def.cacheFolder, error);
  if (!error) def.cacheFolder = absolute;
  return def;
}

}  // namespace

LevelPreviews::LevelPreviews(engine::Scene& scene, Def def)
    : scene_(scene),
      def_(AbsoluteCache(std::move(def))),
      shelf_(std::make_shared<PreviewShelf>(PreviewShelf::Def{
          .folder = def_.cacheFolder, .mostBytes = def_.mostBytes, .keepFree = def_.keepFree})) {
  scene_.AddSystem(*this);
}

LevelPreviews::~LevelPreviews() { scene_.RemoveSystem(*this); }

const std::vector<const engine::Template*>& LevelPreviews::Levels() {
  // The game manager's list may grow (a level file played from the command line).
  const auto* game = dynamic_cast<const GameManager*>(GamePlay::Of(scene_));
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
  wanted_.erase(std::remove(wanted_.begin(), wanted_.end(), index), wanted_.end());
  wanted_.push_front(index);
  return {};
}

void LevelPreviews::Prefetch(int index) {
  if (index < 0 || index >= static_cast<int>(Levels().size()) || made_[static_cast<size_t>(index)]) return;
  if (std::find(wanted_.begin(), wanted_.end(), index) == wanted_.end()) wanted_.push_back(index);
}

void LevelPreviews::MakeDue() {
  // Nothing is read or drawn before the level select asks. The first drawing turns every
  // sprite into pixels at preview size, which takes a few frames' time: it is a frame's
  // share of its own.
  if (wanted_.empty()) return;
  if (!warmedUp_) {
    WarmUp();
    return;
  }
  // Cached ones cost a file check each; a frame draws at most one.
  while (!wanted_.empty()) {
    const int index = wanted_.front();
    wanted_.pop_front();
    if (Make(index)) return;
  }
}

void LevelPreviews::MakeAll() {
  for (int index = 0; index < static_cast<int>(Levels().size()); ++index) Make(index);
  wanted_.clear();
}

bool LevelPreviews::Make(int index) {
  if (index < 0 || index >= static_cast<int>(Levels().size()) || made_[static_cast<size_t>(index)])
    return false;
  if (!WarmUp()) return false;
  const auto at = static_cast<size_t>(index);
  made_[at] = true;
  const engine::Template* level = levels_[at];
  if (!level) return false;
  const std::string name = CacheName(*level);
  if (Cached(def_.cacheFolder / name)) {
    pictures_[at] = (def_.cacheFolder / name).string();
    return false;
  }
  try {
    Save(Draw(*level), name, index);
  } catch (const std::exception& e) {
    NoteFailure(fmt::format("level {} not drawn: {}", index + 1, e.what()));
  }
  ++drawn_;
  return true;
}

void LevelPreviews::Save(engine::Picture picture, const std::string& name, int index) {
  // Encoding the picture is the slower half of making a preview: it is done off the main
  // thread, in memory, so that what reaches the disk is a whole file or nothing. The task
  // owns the picture, so that a task dropped unrun (the program ending) frees it too.
  engine::AsyncTasks::Current().RunInBackground([self = this, picture = std::move(picture), shelf = shelf_,
                                                 name, index, alive = std::weak_ptr<int>(alive_)] {
    std::string failure;
    try {
      const engine::Result<size_t> put = shelf->Put(name, picture.EncodePng());
      if (!put) failure = put.reason();
    } catch (const std::exception& e) {
      failure = e.what();
    }
    engine::AsyncTasks::Current().RunOnMainThread([alive, name, index, failure, self] {
      if (!alive.lock()) return;
      if (failure.empty())
        self->pictures_[static_cast<size_t>(index)] = (self->def_.cacheFolder / name).string();
      else
        self->NoteFailure(fmt::format("level {} not saved: {}", index + 1, failure));
    });
  });
}

void LevelPreviews::NoteFailure(const std::string& what) {
  if (failureNoted_) return;
  failureNoted_ = true;
  engine::Log::Warning(fmt::format("level previews: {} (no further failure is logged)", what));
}

std::string LevelPreviews::CacheName(const engine::Template& level) const {
  std::string bytes = ReadBytes(level.file());
  if (bytes.empty()) bytes = level.name();
  return fmt::format("{:016x}.png", Hash(bytes, lookStamp_));
}

bool LevelPreviews::WarmUp() {
  if (warmedUp_) return painter_ != nullptr;
  warmedUp_ = true;
  lookStamp_ =
      Hash(fmt::format("{}x{} drawn {}", def_.width, def_.height, kDrawing), StampOf(def_.lookFolders));
  // The folder keeps the previews of the levels shipped now and nothing else; tidied in the
  // background before any preview is saved there.
  std::set<std::string> current;
  for (const engine::Template* level : Levels())
    if (level) current.insert(CacheName(*level));
  engine::AsyncTasks::Current().RunInBackground(
      [self = this, shelf = shelf_, current = std::move(current), alive = std::weak_ptr<int>(alive_)] {
        const engine::Result<uintmax_t> held = shelf->Tidy(current);
        if (!held)
          engine::AsyncTasks::Current().RunOnMainThread([self, alive, reason = held.reason()] {
            if (alive.lock()) self->NoteFailure(reason);
          });
      });
  try {
    painter_ = std::make_unique<engine::OffscreenRenderer>(def_.width, def_.height, def_.look);
    engine::IsolatedScene backdrop;
    backdrop.Run([&](engine::Scene& scene) {
      if (def_.backdrop) engine::Instantiate(scene, *def_.backdrop);
      painter_->Draw(scene);
    });
  } catch (const std::exception& e) {
    painter_.reset();
    NoteFailure(fmt::format("cannot draw: {}", e.what()));
  }
  return painter_ != nullptr;
}

engine::Picture LevelPreviews::Draw(const engine::Template& level) {
  // The level in a scene of its own, as the game places it, without its hint: its first
  // frame, before anything has moved. Started, not updated: the dogs put on their looks,
  // and nothing there reaches the game being played.
  engine::IsolatedScene preview;
  return preview.Run([&](engine::Scene& scene) {
    if (def_.backdrop) engine::Instantiate(scene, *def_.backdrop);
    engine::Object& instance = engine::Instantiate(scene, level, engine::Vec2{0, 0});
    instance.transform().SetLocalScale({GameManager::kLevelScale, GameManager::kLevelScale});
    if (engine::Transform* hint = instance.transform().Find("Hint")) hint->object().SetActive(false);
    scene.StartPending();
    return painter_->Draw(scene);
  });
}

void LevelPreviewMaker::Update() {
  if (LevelPreviews* previews = scene().FindSystem<LevelPreviews>()) previews->MakeDue();
}

}  // namespace inkwall
