/*
 * Ties the names used in scene content to the C++ types, fields and methods of the screens'
 * components. One function makes a chain of calls for each component on the registry it is given,
 * and keeps no state of its own. The strings are the contract with the content, while the member
 * pointers beside them are checked by the compiler.
 */
#include "game/screens/screen_components.h"

#include "game/progress/popup_manager.h"
#include "game/screens/button_entrance_animation.h"
#include "game/screens/loading_scene.h"
#include "game/screens/noads_btn_animation.h"
#include "game/screens/ouch_text_animation.h"
#include "game/screens/play_button_animation.h"
#include "game/screens/result_ui_mananger.h"
#include "game/screens/setting.h"
#include "game/screens/sorting_layer_setter.h"
#include "game/screens/stroke_life_badge.h"
#include "game/screens/ui_navigation.h"

namespace inkwall {

// A member can be renamed in C++ while its string stays, and content goes on working; a changed
// string breaks the content that uses it. That is why odd spellings such as
// "BackSselectLevelClick" must stay exactly as they are.
void RegisterScreenComponents(engine::ComponentRegistry& registry) {
  // Required() applies to the field named just before it, so a new field must not be put between
  // the two, or it would take over the mark. The home, level-select, gameplay, result and fade
  // panels carry it; settingPanel and shopPanel do not.
  registry.Add<UINavigation>("UINavigation")
      .Field("IstestMode", &UINavigation::IstestMode)
      .Field("popup", &UINavigation::popup)
      .Field("homePanel", &UINavigation::homePanel)
      .Required()
      .Field("selectLevelPanel", &UINavigation::selectLevelPanel)
      .Required()
      .Field("gamePlayPanel", &UINavigation::gamePlayPanel)
      .Required()
      .Field("settingPanel", &UINavigation::settingPanel)
      .Field("resultPanel", &UINavigation::resultPanel)
      .Required()
      .Field("fadePanel", &UINavigation::fadePanel)
      .Required()
      .Field("buttonsIngame", &UINavigation::buttonsIngame)
      .Field("shopPanel", &UINavigation::shopPanel)
      .Field("coinHomeTxt", &UINavigation::coinHomeTxt)
      .Field("coinGamePlayTxt", &UINavigation::coinGamePlayTxt)
      .Field("dogeSkeleton", &UINavigation::dogeSkeleton)
      .Method("Init", &UINavigation::Init)
      .Method("PlayClick", &UINavigation::PlayClick)
      .Method("SelectLevelClick", &UINavigation::SelectLevelClick)
      .Method("LevelSelected", &UINavigation::LevelSelected)
      .Method("BackSselectLevelClick", &UINavigation::BackSselectLevelClick)
      .Method("BackGamePlayClick", &UINavigation::BackGamePlayClick)
      .Method("HomeClick", &UINavigation::HomeClick)
      .Method("ShowShopClick", &UINavigation::ShowShopClick)
      .Method("ShowSkeleton", &UINavigation::ShowSkeleton)
      .Method("SettingClick", &UINavigation::SettingClick)
      .Method("AddCoinClick", &UINavigation::AddCoinClick)
      .Method("ClearData", &UINavigation::ClearData)
      .Method("ReplayInGameClick", &UINavigation::ReplayInGameClick)
      .Method("ReplayOnResultClick", &UINavigation::ReplayOnResultClick)
      .Method("NextLevelClick", &UINavigation::NextLevelClick)
      .Method("NextLevel", &UINavigation::NextLevel)
      .Method("SkipLevelClick", &UINavigation::SkipLevelClick)
      .Method("ShowHintClick", &UINavigation::ShowHintClick)
      .Method("OpenAllLevel", &UINavigation::OpenAllLevel);
  // mRandomCoin has no name here because a new bonus is drawn each time the screen is shown, which
  // would replace a value set by content. The order of starsObj matters, as the stars are revealed
  // slot by slot.
  registry.Add<ResultUIMananger>("ResultUIMananger")
      .Field("winPanel", &ResultUIMananger::winPanel)
      .Field("losePanel", &ResultUIMananger::losePanel)
      .Field("starsObj", &ResultUIMananger::starsObj)
      .Field("popup", &ResultUIMananger::popup)
      .Field("startPos", &ResultUIMananger::startPos)
      .Field("endPos", &ResultUIMananger::endPos)
      .Field("coin", &ResultUIMananger::coin)
      .Field("coinTxt", &ResultUIMananger::coinTxt)
      .Field("dogWin", &ResultUIMananger::dogWin)
      .Field("dogLose", &ResultUIMananger::dogLose)
      .Method("VitLotClick", &ResultUIMananger::VitLotClick)
      .Method("CoinAnim", &ResultUIMananger::CoinAnim);
  // The three images share one pair of sprites, onSpr and offSpr, and an image left unset is
  // skipped when its switch is drawn.
  registry.Add<Setting>("Setting")
      .Field("musicImg", &Setting::musicImg)
      .Field("soundImg", &Setting::soundImg)
      .Field("vibrateImg", &Setting::vibrateImg)
      .Field("onSpr", &Setting::onSpr)
      .Field("offSpr", &Setting::offSpr)
      .Method("MusicClick", &Setting::MusicClick)
      .Method("SoundClick", &Setting::SoundClick)
      .Method("VibrateClick", &Setting::VibrateClick)
      .Method("Exits", &Setting::Exits);
  // The step count and timing are constants of the class, so content supplies just the bar, and
  // loading goes on without one.
  registry.Add<LoadingScene>("LoadingScene").Field("loadingImg", &LoadingScene::loadingImg);
  registry.Add<StrokeLifeBadge>("StrokeLifeBadge")
      .Field("plate", &StrokeLifeBadge::plate)
      .Field("seconds", &StrokeLifeBadge::seconds);
  // The four entrance animations have no fields: each type fixes its own delay, 1.1 s here and for
  // the skip button, 0 for replay and 0.5 s for level select. Their base ButtonEntranceAnimation
  // is not registered, as its pure virtual Delay() means it cannot be created.
  registry.Add<NextButtonAnimation>("NextButtonAnimation");
  registry.Add<SkipButtonOnResultAnimation>("SkipButtonOnResultAnimation");
  registry.Add<ReplayButtonAnimation>("ReplayButtonAnimation");
  registry.Add<SelectLevelButtonAnimation>("SelectLevelButtonAnimation");
  // Takes no fields because it works on its own object's image and shakes its first child, so the
  // order of children in the scene matters.
  registry.Add<PlayButtonAnimation>("PlayButtonAnimation");
  registry.Add<NoadsBtnAnimation>("NoadsBtnAnimation");
  // The object given as ouchObj has to carry both an image and a RectTransform.
  registry.Add<OuchTextAnimation>("OuchTextAnimation").Field("ouchObj", &OuchTextAnimation::ouchObj);
  // The leading underscores are part of the two names as content spells them.
  registry.Add<SortingLayerSetter>("SortingLayerSetter")
      .Field("_layerName", &SortingLayerSetter::_layerName)
      .Field("_orderInLayer", &SortingLayerSetter::_orderInLayer)
      .Field("recursive", &SortingLayerSetter::recursive)
      .Field("waitForRenderer", &SortingLayerSetter::waitForRenderer);
}

}  // namespace inkwall
