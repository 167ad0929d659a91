#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/app/frame.h"
#include "engine/core/scene.h"

namespace engine {
namespace {

using Journal = std::vector<std::string>;

// Notes each object that leaves the scene, and runs `act` (once) at the first.
class Noter : public SceneSystem {
 public:
  Noter(Journal& journal, std::string id) : journal_(journal), id_(std::move(id)) {}
  void OnObjectDestroyed(Object&) override {
    journal_.push_back(id_);
    if (act) std::exchange(act, {})();
  }
  std::function<void()> act;

 private:
  Journal& journal_;
  std::string id_;
};

// A system added while the systems hear of a destroyed object hears of the next one; one
// removed meanwhile hears nothing more, while the others keep hearing.
TEST(SceneSystems, AddedDuringAPassWaitForTheNextAndRemovedOnesAreNotCalledAgain) {
  Journal journal;
  Scene scene;
  Noter first(journal, "first"), second(journal, "second"), third(journal, "third"), late(journal, "late");
  for (Noter* system : {&first, &second, &third}) scene.AddSystem(*system);
  first.act = [&] {
    scene.RemoveSystem(second);
    scene.AddSystem(late);
  };
  scene.Destroy(scene.CreateObject("a"));
  engine::RunFrame(scene, 0.1f);
  EXPECT_EQ(journal, (Journal{"first", "third"}));

  journal.clear();
  scene.Destroy(scene.CreateObject("b"));
  engine::RunFrame(scene, 0.1f);
  EXPECT_EQ(journal, (Journal{"first", "third", "late"}));
}

}  // namespace
}  // namespace engine
