#include "engine/ui/ui_input.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/trace.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "tests/support/log_capture.h"

namespace engine {
namespace {

// A reference-size canvas (one pixel per canvas unit) whose buttons note their clicks.
class UIInputTest : public ::testing::Test {
 protected:
  // An element `size` big with its lower-left corner `min` from its parent's, in pixels.
  Object& Element(const std::string& name, Vec2 min, Vec2 size, Transform* parent = nullptr) {
    Object& o = scene.CreateObject(name, parent ? parent : &canvas.transform());
    auto& rect = o.AddComponent<RectTransform>();
    // With both anchors and the pivot at the lower-left corner, anchoredPosition is the offset
    // between the two lower-left corners. Coinciding anchors span nothing, so sizeDelta is the
    // whole size.
    rect.anchorMin = rect.anchorMax = rect.pivot = {0, 0};
    rect.anchoredPosition = min;
    rect.sizeDelta = size;
    return o;
  }
  Button& ButtonElement(const std::string& name, Vec2 min, Vec2 size, Transform* parent = nullptr) {
    auto& button = Element(name, min, size, parent).AddComponent<Button>();
    // The name is captured by copy because the handler runs long after this call's argument is
    // gone.
    button.onClick.push_back([this, name] { clicks.push_back(name); });
    return button;
  }
  void Tap(Vec2 screen) {
    ui.PointerDown(screen);
    ui.PointerUp(screen);
  }

  // Members are initialised in this order: the canvas object is created in the scene and the input
  // is built on it, so the scene has to come first.
  Scene scene;
  Object& canvas = scene.CreateObject("Canvas");
  Canvas& canvasComponent = canvas.AddComponent<Canvas>();
  UIInput ui{scene};
  std::vector<std::string> clicks;
};

TEST_F(UIInputTest, TheLaterSiblingIsOnTopAndAloneIsClicked) {
  ButtonElement("below", {100, 100}, {200, 200});
  Button& above = ButtonElement("above", {200, 200}, {200, 200});
  // The buttons overlap from 200 to 300 on both axes. The point at 250 lies in both and goes to
  // the later one, 150 lies only in the first, 350 only in the second and 50 in neither, so four
  // taps leave three clicks.
  Tap({250, 250});
  Tap({150, 150});
  Tap({350, 350});
  Tap({50, 50});
  EXPECT_EQ(clicks, (std::vector<std::string>{"above", "below", "above"}));
  EXPECT_EQ(ui.ButtonAt({250, 250}), &above);
}

TEST_F(UIInputTest, HiddenButtonsLetThePointerThroughDisabledLooksDoNot) {
  ButtonElement("below", {0, 0}, {400, 400});
  Button& above = ButtonElement("above", {0, 0}, {400, 400});

  above.object().SetActive(false);
  Tap({10, 10});
  // The object is made active again before the component is disabled, so the second tap tests the
  // disabled component by itself.
  above.object().SetActive(true);
  above.SetEnabled(false);
  Tap({10, 10});
  EXPECT_EQ(clicks, (std::vector<std::string>{"below", "below"}));

  // A button shown as not interactable still covers the one under it.
  above.SetEnabled(true);
  above.interactable = false;
  clicks.clear();
  Tap({10, 10});
  EXPECT_TRUE(clicks.empty());
  EXPECT_FALSE(above.pressed());
}

TEST_F(UIInputTest, ClicksOnlyWhenReleasedOnThePressedButton) {
  Button& play = ButtonElement("play", {0, 0}, {100, 100});
  ButtonElement("quit", {200, 0}, {100, 100});

  ui.PointerDown({50, 50});
  EXPECT_TRUE(play.pressed());
  EXPECT_FALSE(ui.PointerUp({500, 500})) << "released off the button";
  EXPECT_FALSE(play.pressed());

  ui.PointerDown({50, 50});
  EXPECT_FALSE(ui.PointerUp({250, 50})) << "released on another button";

  ui.PointerDown({50, 50});
  // Whether the button is interactable counts at the release too, so a press that began on a
  // working button can still come to nothing.
  play.interactable = false;
  EXPECT_FALSE(ui.PointerUp({50, 50})) << "turned off while held";

  play.interactable = true;
  ui.PointerDown({50, 50});
  play.object().SetActive(false);
  EXPECT_FALSE(play.pressed()) << "hiding a held button lets it go";
  // The button is back under the pointer before the release, so the missing click shows that
  // hiding it dropped the press for good.
  play.object().SetActive(true);
  EXPECT_FALSE(ui.PointerUp({50, 50}));

  ui.PointerDown({50, 50});
  // Pressed in the middle and released near the lower-right corner: the two points need only lie
  // on the same button. This is the one press in the test that clicks.
  EXPECT_TRUE(ui.PointerUp({99, 1}));
  EXPECT_EQ(clicks, (std::vector<std::string>{"play"}));
  EXPECT_FALSE(ui.PointerUp({50, 50})) << "a release without a press clicks nothing";
}

TEST_F(UIInputTest, WhatBlocksThePointerAndWhereThePressGoes) {
  Button& pause = ButtonElement("pause", {0, 0}, {200, 200});
  // The button's icon and label are its children: a press on them is a press on it.
  Element("icon", {10, 10}, {50, 50}, &pause.transform()).AddComponent<Image>();
  auto& label = Element("label", {0, 150}, {200, 50}, &pause.transform()).AddComponent<Text>();
  // Text lets the pointer through unless told otherwise. Without this line the tap at {100, 160}
  // would fall on the button's own area and prove nothing about the label.
  label.raycastTarget = true;
  Tap({20, 20});
  Tap({100, 160});
  EXPECT_EQ(clicks, (std::vector<std::string>{"pause", "pause"}));

  // A popup panel over it takes the pointer even where it has no button.
  Object& popup = Element("popup", {100, 100}, {400, 400});
  auto& panel = popup.AddComponent<Image>();
  clicks.clear();
  // This point is inside both the pause button, which ends at 200, and the popup, which starts at
  // 100.
  Tap({150, 150});
  EXPECT_TRUE(clicks.empty());
  EXPECT_EQ(ui.ButtonAt({150, 150}), nullptr);

  // Decoration that is no raycast target (a plain label, a panel set so) lets it through.
  panel.raycastTarget = false;
  Element("title", {0, 0}, {700, 700}).AddComponent<Text>();
  EXPECT_EQ(ui.ButtonAt({150, 150}), &pause);
  panel.raycastTarget = true;
  panel.SetEnabled(false);
  EXPECT_EQ(ui.ButtonAt({150, 150}), &pause) << "a disabled image blocks nothing";
}

TEST_F(UIInputTest, CanvasesTakeThePointerInSortingOrder) {
  ButtonElement("game", {0, 0}, {300, 300});
  Object& overlay = scene.CreateObject("Overlay");
  overlay.AddComponent<Canvas>();
  ButtonElement("overlay", {0, 0}, {300, 300}, &overlay.transform());
  EXPECT_EQ(ui.ButtonAt({10, 10})->object().name, "overlay") << "equal orders: scene order";

  // Raising the first canvas to 5 outranks the overlay's default order, although the overlay comes
  // later in the scene.
  canvasComponent.sortingOrder = 5;
  EXPECT_EQ(ui.ButtonAt({10, 10})->object().name, "game");

  // A canvas nested in the top one still sorts by its own order.
  Object& nested = scene.CreateObject("Nested", &canvas.transform());
  nested.AddComponent<Canvas>().sortingOrder = -1;
  ButtonElement("nested", {0, 0}, {300, 300}, &nested.transform());
  EXPECT_EQ(ui.ButtonAt({10, 10})->object().name, "game");

  // With the order 5 canvas switched off, the overlay's default order still beats the nested
  // canvas at -1.
  canvasComponent.SetEnabled(false);
  EXPECT_EQ(ui.ButtonAt({10, 10})->object().name, "overlay");
}

TEST_F(UIInputTest, WhatIsDrawnTakesThePointer) {
  // A disabled canvas inside another draws nothing itself: its children are drawn, and
  // take the pointer, as part of the canvas around it.
  Object& nested = scene.CreateObject("Nested", &canvas.transform());
  nested.AddComponent<Canvas>().SetEnabled(false);
  ButtonElement("nested", {0, 0}, {300, 300}, &nested.transform());
  EXPECT_EQ(ui.ButtonAt({10, 10}), nested.transform().GetChild(0).object().GetComponent<Button>());

  // An object being destroyed is gone from the screen at once.
  Button& doomed = ButtonElement("doomed", {400, 400}, {100, 100});
  // No frame runs between this call and the query, so the button has to stop counting from the
  // call itself, not from a later clean-up.
  scene.Destroy(doomed.object());
  EXPECT_EQ(ui.ButtonAt({450, 450}), nullptr);
}

TEST_F(UIInputTest, ClickNamedTapsTheButtonWhereverItIs) {
  Button& retry = ButtonElement("Retry", {5000, 5000}, {10, 10});
  // Cover spans 4000 to 6000 on both axes and is the later sibling, so a pointer could not reach
  // Retry at 5000. ClickNamed goes by name and is not stopped by what lies on top here.
  ButtonElement("Cover", {4000, 4000}, {2000, 2000});
  Element("Title", {0, 0}, {10, 10});
  Button& hidden = ButtonElement("Hidden", {0, 0}, {10, 10});
  hidden.object().SetActive(false);
  using Outcome = UIInput::TapOutcome;
  EXPECT_EQ(ui.ClickNamed("Retry"), Outcome::Clicked);
  // A path from the canvas down finds the same button as its bare name.
  EXPECT_EQ(ui.ClickNamed("Canvas/Retry"), Outcome::Clicked);

  test_support::LogCapture log;
  retry.interactable = false;
  EXPECT_EQ(ui.ClickNamed("Retry"), Outcome::Refused);
  // An inactive button counts as Refused and is logged, whereas an object without a click target
  // or a missing name is Unknown and adds no line to the log checked below.
  EXPECT_EQ(ui.ClickNamed("Hidden"), Outcome::Refused);
  EXPECT_EQ(ui.ClickNamed("Title"), Outcome::Unknown) << "an object without a button takes no taps";
  EXPECT_EQ(ui.ClickNamed("Missing"), Outcome::Unknown);
  EXPECT_EQ(clicks, (std::vector<std::string>{"Retry", "Retry"}));
  EXPECT_EQ(log.lines, (std::vector<std::string>{"tap 'Retry': the button is not interactable",
                                                 "tap 'Hidden': no active object of that name"}));
}

// An overlay's own handler hears clicks on its dimmed area and on what lies inside it
// without a handler of its own, and learns which element the pointer was on.
TEST_F(UIInputTest, AClickHandlerAboveHearsWhichElementWasTapped) {
  struct Overlay : PointerClickHandler {
    std::vector<std::string> targets;
    void OnPointerClick(Object& target) override { targets.push_back(target.name); }
  };
  Object& dim = Element("Dim", {0, 0}, {720, 1280});
  auto& overlay = dim.AddComponent<Overlay>();
  Element("Dialog", {100, 100}, {300, 300}, &dim.transform()).AddComponent<Image>();
  ButtonElement("Close", {350, 350}, {40, 40}, &dim.transform());

  std::vector<std::string> taps;
  // The sink holds a reference to the local list of taps, so it has to be replaced before the test
  // ends; the empty sink set after the taps does that.
  Trace::SetSink([&](std::string_view type, const nlohmann::json& fields) {
    if (type == "tap") taps.push_back(fields["name"]);
  });
  Tap({600, 1000});
  Tap({200, 200});
  // Close spans 350 to 390 and lies over the dialog. Having its own handler, it keeps the click,
  // and the overlay does not hear of it.
  Tap({360, 360});
  EXPECT_EQ(ui.ClickNamed("Dim"), UIInput::TapOutcome::Clicked);
  Trace::SetSink({});
  // The handler is told the element hit, while the trace names the object whose handler took the
  // click. The tap at {200, 200} is therefore Dialog in this list and Dim in the trace.
  EXPECT_EQ(overlay.targets, (std::vector<std::string>{"Dim", "Dialog", "Dim"}));
  EXPECT_EQ(clicks, (std::vector<std::string>{"Close"}));
  EXPECT_EQ(taps, (std::vector<std::string>{"Dim", "Dim", "Close", "Dim"}))
      << "every click delivered is traced";
}

TEST_F(UIInputTest, AModalCanvasTakesEveryPressAndEveryTapUnderIt) {
  ButtonElement("Replay", {0, 0}, {100, 100});
  Object& ad = scene.CreateObject("Advert");
  Canvas& modal = ad.AddComponent<Canvas>();
  modal.modal = true;
  ButtonElement("Close", {600, 600}, {50, 50}, &ad.transform());
  Object& toast = scene.CreateObject("Toast");
  toast.AddComponent<Canvas>().sortingOrder = 1;
  ButtonElement("Ok", {0, 0}, {50, 50}, &toast.transform());
  EXPECT_TRUE(ui.modal());

  test_support::LogCapture log;
  Tap({80, 80});  // under the advert, beside the toast
  Tap({10, 10});  // on the toast drawn over it
  Tap({610, 610});
  EXPECT_EQ(ui.ClickNamed("Replay"), UIInput::TapOutcome::Refused);
  EXPECT_EQ(ui.ClickNamed("Close"), UIInput::TapOutcome::Clicked);
  EXPECT_EQ(clicks, (std::vector<std::string>{"Ok", "Close", "Close"}));
  EXPECT_EQ(log.lines, std::vector<std::string>{"tap 'Replay': 'Advert' covers the screen"});

  ad.SetActive(false);
  EXPECT_FALSE(ui.modal());
  EXPECT_EQ(ui.ClickNamed("Replay"), UIInput::TapOutcome::Clicked);
  // A disabled modal canvas, or one being destroyed, covers nothing either.
  ad.SetActive(true);
  EXPECT_TRUE(ui.modal());
  modal.SetEnabled(false);
  EXPECT_FALSE(ui.modal());
  modal.SetEnabled(true);
  scene.Destroy(ad);
  EXPECT_FALSE(ui.modal());
}

TEST_F(UIInputTest, APressOnACanvasThatCapturesThePointerIsTheUIsAlone) {
  Object& banner = scene.CreateObject("Banner");
  banner.AddComponent<Canvas>().capturesPointer = true;
  Element("Strip", {0, 0}, {720, 100}, &banner.transform()).AddComponent<Image>();
  ui.PointerDown({300, 50});
  EXPECT_TRUE(ui.takesPointer());
  ui.PointerUp({300, 50});
  // The answer belongs to the latest press and outlasts its release. Here it changes only with the
  // next press, at height 500, well above the strip that ends at 100.
  EXPECT_TRUE(ui.takesPointer()) << "its release too";
  ui.PointerDown({300, 500});
  EXPECT_FALSE(ui.takesPointer()) << "a press elsewhere reaches the game";
}

}  // namespace
}  // namespace engine
