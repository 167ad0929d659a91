/*
 * Checks which components the searches by type find, and in what order, both across a scene and
 * from a single object. The fixture builds one tree of marks, and the tests compare the ids found
 * with and without inactive objects included.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/scene.h"

namespace engine {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class Mark : public Component {
 public:
  explicit Mark(std::string id) : id(std::move(id)) {}
  std::string id;
};
// Lets the tests tell a search for the base type, which also finds these, from one for the derived
// type, which must leave out plain Marks.
class SubMark : public Mark {
 public:
  using Mark::Mark;
};

template <class T>
std::vector<std::string> Ids(const std::vector<T*>& marks) {
  std::vector<std::string> ids;
  for (const T* mark : marks) ids.push_back(mark->id);
  return ids;
}

// Two roots: "a" with an inactive child (whose own child is active) and an active one;
// "b" inactive. A root marked for destruction is no longer found.
class ComponentSearch : public ::testing::Test {
 protected:
  ComponentSearch() {
    Object& a = scene.CreateObject("a");
    a.AddComponent<Mark>("a");
    Object& hidden = scene.CreateObject("hidden", &a.transform());
    hidden.AddComponent<Mark>("hidden");
    scene.CreateObject("under", &hidden.transform()).AddComponent<SubMark>("under");
    Object& shown = scene.CreateObject("shown", &a.transform());
    shown.AddComponent<SubMark>("shown1");
    shown.AddComponent<Mark>("shown2");
    // Only hidden itself is switched off; under stays active but now lies in an inactive tree.
    hidden.SetActive(false);
    Object& b = scene.CreateObject("b");
    b.AddComponent<Mark>("b");
    b.SetActive(false);
    // No frame runs after this, so the searches must pass over doomed because of its mark alone,
    // even when inactive objects are asked for.
    scene.Destroy(scene.CreateObject("doomed").AddComponent<Mark>("doomed").object());
  }
  Scene scene;
};

TEST_F(ComponentSearch, SceneFindsDepthFirstSkippingInactiveTreesUnlessAsked) {
  EXPECT_THAT(Ids(scene.FindObjectsOfType<Mark>()), ElementsAre("a", "shown1", "shown2"));
  // Each object comes before its children and siblings keep their order of creation, so under
  // follows hidden and precedes shown1.
  EXPECT_THAT(Ids(scene.FindObjectsOfType<Mark>(true)),
              ElementsAre("a", "hidden", "under", "shown1", "shown2", "b"));
  EXPECT_THAT(Ids(scene.FindObjectsOfType<SubMark>(true)), ElementsAre("under", "shown1"));
}

TEST_F(ComponentSearch, ObjectSearchesItsOwnTreeFromItsPlaceInTheHierarchy) {
  Object& hidden = scene.Find("a")->transform().GetChild(0).object();
  Object& under = hidden.transform().GetChild(0).object();
  // Starting the search at under does not make it count as active, because its parent is still
  // inactive.
  EXPECT_EQ(under.GetComponentInChildren<Mark>(), nullptr);
  EXPECT_THAT(under.GetComponentsInChildren<Mark>(), IsEmpty());
  EXPECT_EQ(under.GetComponentInChildren<Mark>(true)->id, "under");
  EXPECT_THAT(Ids(hidden.GetComponentsInChildren<Mark>(true)), ElementsAre("hidden", "under"));

  Object& a = *scene.Find("a");
  EXPECT_EQ(a.GetComponentInChildren<SubMark>()->id, "shown1");
  EXPECT_THAT(Ids(a.GetComponentsInChildren<Mark>()), ElementsAre("a", "shown1", "shown2"));
  EXPECT_THAT(Ids(a.transform().GetChild(1).object().GetComponents<Mark>()), ElementsAre("shown1", "shown2"));
}

}  // namespace
}  // namespace engine
