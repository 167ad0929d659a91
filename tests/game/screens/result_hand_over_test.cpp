// The result hand-over: ShowResultPanel's interstitial request, and the result presented
// one second of game time later, only while a level is in play, filled with the card of
// the stage.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/null_audio_backend.h"
#include "engine/content/component_registry.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/trace.h"
#include "engine/store/memory_store.h"
#include "engine/store/prefs.h"
#include "engine/tween/tween_system.h"
#include "game/audio/sound_controller.h"
#include "game/core/data.h"
#include "game/level/game_manager.h"
#include "game/screens/result_ui_mananger.h"
#include "game/screens/ui_navigation.h"
#include "game/services/ads_manager.h"
#include "game/services/applovin_manager.h"
#include "game/services/service_components.h"
#include "tests/game/services/fake_services.h"
#include "tests/support/active_scene.h"

namespace inkwall {
namespace {

std::shared_ptr<const engine::AudioClip> Clip(std::string name) {
  return std::make_shared<const engine::AudioClip>(engine::AudioClip{std::move(name), 5});
}

// The game scene's managers with a hidden result panel; the advert object is added by the
// tests that look at adverts.
class ResultHandOverTest : public testing::Test {
 protected:
  // The fakes are installed before any component exists, so what a component asks of them on
  // waking already reaches them. The last line gives the new components one frame before a test
  // touches them.
  ResultHandOverTest() {
    engine::Log::SetStderr(false);
    engine::Prefs::Use(&store);
    engine::AudioBackend::Use(&audio);
    engine::AdMediation::Use(&mediation);
    // Keeps the names of sound records alone, in the order played, so a case can compare the whole
    // list.
    engine::Trace::SetSink([this](std::string_view type, const nlohmann::json& fields) {
      if (type == "sound") sounds.push_back(fields["name"].get<std::string>());
    });
    sound = &scene.CreateObject("SoundController").AddComponent<SoundController>();
    sound->GameWinSound = {Clip("win"), 1};
    sound->GameLoseSound = {Clip("lose"), 1};
    sound->BeeSound = {Clip("bee"), 1};
    game = &scene.CreateObject("GameManager").AddComponent<GameManager>();
    resultPanel = &scene.CreateObject("Result");
    resultPanel->SetActive(false);
    auto& result = resultPanel->AddComponent<ResultUIMananger>();
    result.winPanel = scene.CreateObject("WinCard", &resultPanel->transform()).handle();
    result.losePanel = scene.CreateObject("LoseCard", &resultPanel->transform()).handle();
    navigation = &scene.CreateObject("UINavigation").AddComponent<UINavigation>();
    navigation->resultPanel = resultPanel->handle();
    RunSeconds(scene, kFrame);
  }
  // The scene is emptied while the services it was built on are still installed, since components
  // may use them as they go. The sink goes next because it writes to a member of this fixture.
  ~ResultHandOverTest() override {
    scene.Clear();
    engine::Trace::SetSink({});
    engine::AdMediation::Use(nullptr);
    engine::AudioBackend::Use(nullptr);
    engine::Prefs::Use(nullptr);
  }

  // Stored values the adverts should find must be set before this call, as both advert tests do
  // with the remote-config time.
  void AddAdverts() {
    RegisterServiceComponents(registry);
    auto& object = scene.CreateObject("AdsManager");
    object.AddComponent<ApplovinManager>().MAX_InterstitialAdUnitId = kUnit;
    object.AddComponent<AdsManager>();
    RunSeconds(scene, kFrame);
  }
  // A level ended in `stage`: what the game manager does before handing over.
  void EndLevel(GameStage stage) {
    game->gameStage = stage;
    game->CanBackGame = false;
  }

  // Declaration order matters: the scene precedes the members built from it or its clock, and
  // follows the store and audio, so each is destroyed after its users.
  engine::MemoryStore store;
  engine::NullAudioBackend audio;
  engine::ComponentRegistry registry;
  engine::Scene scene;
  test_support::ActiveScene active{scene};
  engine::TweenSystem tweens{scene};
  FakeAdMediation mediation{scene.time};
  SoundController* sound = nullptr;
  GameManager* game = nullptr;
  engine::Object* resultPanel = nullptr;
  UINavigation* navigation = nullptr;
  std::vector<std::string> sounds;

  // Which card the result screen shows: "win", "lose", or "" for neither.
  std::string Card() const {
    // Both cards visible gives the empty string as well, so an empty answer does not prove that
    // both are hidden.
    const auto& result = *resultPanel->GetComponent<ResultUIMananger>();
    if (result.winPanel->activeSelf() && !result.losePanel->activeSelf()) return "win";
    if (result.losePanel->activeSelf() && !result.winPanel->activeSelf()) return "lose";
    return "";
  }
  void HideCards() {
    const auto& result = *resultPanel->GetComponent<ResultUIMananger>();
    result.winPanel->SetActive(false);
    result.losePanel->SetActive(false);
  }
};

TEST_F(ResultHandOverTest, ShowsTheResultOneSecondLaterAndFillsItByTheStage) {
  struct Case {
    GameStage stage;
    int star;
    std::string card;
    std::vector<std::string> sounds;
  };
  // In the playing row the panel still opens, but with no card and no sound. The two win rows
  // differ in stars alone, which changes neither card nor sound here.
  const std::vector<Case> cases = {
      {GameStage::win, 3, "win", {"win"}},
      {GameStage::win, 1, "win", {"win"}},
      {GameStage::lose, 0, "lose", {"lose"}},
      {GameStage::playing, 2, "", {}},
  };
  // True is the value that lets the result through, despite the name; the next test sets false to
  // stand for having gone home.
  navigation->IsInHome = true;
  for (const Case& c : cases) {
    const int stage = static_cast<int>(c.stage);
    // One fixture serves every row, so what the row before left on is hidden again. Without this
    // the last row could still find the lose card showing and fail.
    resultPanel->SetActive(false);
    HideCards();
    // Leaves an effect running for the result to silence. Its own record is cleared straight
    // after, or it would head the list compared below.
    SoundController::PlaySoundEffect(&SoundController::BeeSound);
    sounds.clear();
    EndLevel(c.stage);

    navigation->ShowResultPanel(c.star);
    // The two runs bracket the one-second wait: at 0.95 s nothing may have changed, and at 1.05 s
    // everything must have.
    RunSeconds(scene, 0.95f);
    EXPECT_FALSE(resultPanel->activeSelf()) << stage;
    EXPECT_FALSE(game->CanBackGame) << stage;
    RunSeconds(scene, 0.1f);
    EXPECT_TRUE(resultPanel->activeSelf()) << stage;
    EXPECT_TRUE(game->CanBackGame) << stage;
    EXPECT_EQ(Card(), c.card) << stage;
    EXPECT_EQ(sounds, c.sounds) << stage;
    for (const auto& player : sound->Spawns)
      EXPECT_FALSE(player->isPlaying() && player->clip->name == "bee")
          << "effects stop when the result shows";
  }
}

TEST_F(ResultHandOverTest, AfterGoingHomeOnlyTheInterstitialIsRequested) {
  store.SetInt(Data::FIREBASE_REMOTE_CONFIG_TIME, 0);
  AddAdverts();
  navigation->IsInHome = false;
  EndLevel(GameStage::win);
  navigation->ShowResultPanel(2);
  RunSeconds(scene, kFrame);
  EXPECT_EQ(mediation.shows[engine::AdFormat::Interstitial], 1)
      << "the request is made even when no result follows";
  // Game time stands still under an advert, so it is closed first; otherwise the two seconds would
  // pass without proving that no result was due.
  mediation.Close();
  RunSeconds(scene, 2);
  EXPECT_FALSE(resultPanel->activeSelf());
  EXPECT_FALSE(game->CanBackGame);
  EXPECT_EQ(Card(), "");
  EXPECT_TRUE(sounds.empty());
}

TEST_F(ResultHandOverTest, AnInterstitialShownAtTheEndHoldsTheResultUntilItCloses) {
  store.SetInt(Data::FIREBASE_REMOTE_CONFIG_TIME, 0);
  AddAdverts();
  navigation->IsInHome = true;
  EndLevel(GameStage::lose);
  navigation->ShowResultPanel(0);
  RunSeconds(scene, 5);
  EXPECT_EQ(mediation.shows[engine::AdFormat::Interstitial], 1);
  EXPECT_FALSE(resultPanel->activeSelf()) << "the result waits in game time, paused under the advert";

  mediation.Close();
  // The full second is still owed after closing: 0.9 s is too short, and 1.1 s in all is enough.
  RunSeconds(scene, 0.9f);
  EXPECT_FALSE(resultPanel->activeSelf());
  RunSeconds(scene, 0.2f);
  EXPECT_TRUE(resultPanel->activeSelf());
  EXPECT_EQ(Card(), "lose");
}

}  // namespace
}  // namespace inkwall
