/*
 * Runs a headless game session for each test, steps it frame by frame, and answers questions from
 * the scene tree and the trace records. The constructor puts its ad service and trace sink in
 * place before it makes the session, so what the session does while starting already reaches them.
 * Input goes in as button taps or strokes, and Frames then moves the game on. Shown rests on Find,
 * while Count and ScreenChanges filter what Records copies out.
 */
#include "screens_fixture.h"

#include "engine/core/log.h"
#include "engine/core/trace.h"
#include "engine/services/ad_mediation.h"
#include "engine/ui/ui_input.h"

namespace inkwall {
namespace {

// Played strokes and results are given this long before a test gives up on them.
constexpr int kPatienceFrames = 60 * 30;

// The services settings the game ships, laid over themselves: a player's own never reach a
// test.
std::filesystem::path ShippedSettings() {
  return std::filesystem::path(INKWALL_SOURCE_DIR) / "content" / ServiceSettings::kFileName;
}

}  // namespace

const GameContent& ScreensFixture::Content() {
  // Loaded by the first call and shared by the later fixtures of the process; const, so no test
  // can alter it for the next.
  static const auto content = LoadGameContent(INKWALL_SOURCE_DIR "/content");
  return *content;
}

ScreensFixture::ScreensFixture(Opening opening, Adverts adverts, bool dataFolder) {
  engine::Log::SetStderr(false);
  mediation.fill = false;
  engine::AdMediation::Use(&mediation);
  engine::Trace::SetSink(
      [this](std::string_view type, const nlohmann::json& fields) { records.emplace_back(type, fields); });
  engine::EngineOptions options;
  options.headless = true;
  if (dataFolder) options.dataDir = data.emplace().path().string();
  // Static, so that the pointer handed to the session stays valid for as long as the session
  // lives.
  static const ServiceSettings shipped = ServiceSettings::Load(ShippedSettings(), ShippedSettings());
  session = std::make_unique<GameSession>(Content(), options, engine::RunSetup{.playerData = dataFolder},
                                          adverts == Adverts::House ? &shipped : nullptr, opening);
}

ScreensFixture::~ScreensFixture() {
  // The session goes first, while the sink and ad service it was made with still stand. The sink
  // holds this fixture's address, so it must be cleared before the records are destroyed.
  session.reset();
  engine::Trace::SetSink({});
  engine::AdMediation::Use(nullptr);
  engine::Log::SetStderr(true);
}

void ScreensFixture::Frames(int count) {
  for (int i = 0; i < count; ++i) session->loop().Frame();
}

bool ScreensFixture::Tap(std::string_view name) {
  return session->run().ui().ClickNamed(name) == engine::UIInput::TapOutcome::Clicked;
}

void ScreensFixture::WinWithTheHint() {
  session->DrawStroke(session->HintPoints());
  // Gives up silently after 1800 frames, 30 seconds of play, so a test still has to check that the
  // result is shown.
  for (int i = 0; i < kPatienceFrames && !Shown("Canvas/Result"); ++i) Frames(1);
}

void ScreensFixture::Lose() {
  session->DrawStroke({{3, -1}, {3.2f, -1}, {3.4f, -1}, {3.6f, -1}});
  for (int i = 0; i < kPatienceFrames && !Shown("Canvas/Result"); ++i) Frames(1);
}

engine::Object& ScreensFixture::Find(std::string_view path) const {
  // Shown or not, from the game screen's root, which holds every screen.
  for (const auto& root : session->run().scene().roots()) {
    if (root->destroyed()) continue;
    if (engine::Transform* found = root->transform().Find(path)) return found->object();
  }
  // A mistyped path throws, through Shown too, rather than passing for a hidden object.
  throw std::logic_error("no object at " + std::string(path));
}

bool ScreensFixture::Shown(std::string_view path) const { return Find(path).activeInHierarchy(); }

std::vector<nlohmann::json> ScreensFixture::Records(std::string_view type) const {
  std::vector<nlohmann::json> found;
  for (const auto& [recordType, fields] : records)
    if (recordType == type) found.push_back(fields);
  return found;
}

int ScreensFixture::Count(std::string_view type, std::string_view field, const nlohmann::json& value) const {
  int count = 0;
  // A record without the field is not counted; contains must come first, as indexing a const
  // object needs the key to exist.
  for (const auto& fields : Records(type))
    if (fields.contains(field) && fields[std::string(field)] == value) ++count;
  return count;
}

std::vector<std::string> ScreensFixture::ScreenChanges() const {
  std::vector<std::string> changes;
  for (const auto& fields : Records("screen"))
    changes.push_back(fields["name"].get<std::string>() + (fields["visible"].get<bool>() ? "+" : "-"));
  return changes;
}

}  // namespace inkwall
