/*
 * Runs a copy of onClick, so handlers may change the list mid-click.
 */
#include "engine/ui/button.h"

namespace engine {

bool Button::Click() {
  if (!interactable || !isActiveAndEnabled()) return false;
  const auto handlers = onClick;
  for (const auto& handler : handlers)
    if (handler) handler();
  return true;
}

}  // namespace engine
