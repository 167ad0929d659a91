#include "game/screens/screen_components.h"

#include "game/screens/ui_navigation.h"

namespace inkwall {

void RegisterScreenComponents(engine::ComponentRegistry& registry) {
  registry.Add<UINavigation>("UINavigation")
      .Field("buttonsIngame", &UINavigation::buttonsIngame)
      .Field("resultPanel", &UINavigation::resultPanel)
      .Required();
}

}  // namespace inkwall
