#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/scene.h"

namespace engine {
namespace {

using Journal = std::vector<std::string>;

// Notes its turns after the routines, and runs `act` (once) in the first of them.
class Noter : public SceneSystem {
 public:
  Noter(Journal& journal, std::string id) : journal_(journal), id_(std::move(id)) {}
  void AfterRoutines(float) override {
    journal_.push_back(id_);
    if (act) std::exchange(act, {})();
  }
  std::function<void()> act;

 private:
  Journal& journal_;
  std::string id_;
};

// A system added during a pass has its first turn in the next; one removed during a pass
// has none after it, while the others keep theirs.
TEST(SceneSystems, AddedDuringAPassWaitForTheNextAndRemovedOnesAreNotCalledAgain) {
  Journal journal;
  Scene scene;
  scene.time.fixedDeltaTime = 0;
  Noter first(journal, "first"), second(journal, "second"), third(journal, "third"), late(journal, "late");
  for (Noter* system : {&first, &second, &third}) scene.AddSystem(*system);
  first.act = [&] {
    scene.RemoveSystem(second);
    scene.AddSystem(late);
  };
  scene.RunFrame(0.1f);
  EXPECT_EQ(journal, (Journal{"first", "third"}));

  journal.clear();
  scene.RunFrame(0.1f);
  EXPECT_EQ(journal, (Journal{"first", "third", "late"}));
}

}  // namespace
}  // namespace engine
