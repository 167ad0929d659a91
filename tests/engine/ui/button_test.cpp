/*
 * Checks that a click runs a button's handlers in order and is refused while the button cannot be
 * used.
 */
#include "engine/ui/button.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/scene.h"

namespace engine {
namespace {

TEST(Button, ClickRunsHandlersInOrderOnlyWhenItCan) {
  Scene scene;
  auto& button = scene.CreateObject("Play").AddComponent<Button>();
  std::vector<std::string> calls;
  button.onClick.push_back([&] { calls.push_back("first"); });
  button.onClick.push_back([&] {
    calls.push_back("second");
    // Grows the vector while Click is working through it, which may move its elements.
    button.onClick.push_back([&] { calls.push_back("added"); });
  });

  EXPECT_TRUE(button.Click());
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"})) << "a handler added during a click waits";

  calls.clear();
  // Each of the three blocks, not interactable, disabled and inactive, is lifted before the next
  // one is set, so each has to refuse the click alone.
  button.interactable = false;
  EXPECT_FALSE(button.Click());
  button.interactable = true;
  button.SetEnabled(false);
  EXPECT_FALSE(button.Click());
  button.SetEnabled(true);
  button.object().SetActive(false);
  EXPECT_FALSE(button.Click());
  EXPECT_TRUE(calls.empty());

  button.object().SetActive(true);
  EXPECT_TRUE(button.Click());
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "second", "added"}));
}

}  // namespace
}  // namespace engine
