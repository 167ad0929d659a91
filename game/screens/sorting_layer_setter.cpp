/*
 * Stamps one layer name and order onto a set of renderers; the setters, Awake and Update all end
 * in Apply, which overwrites what each renderer had.
 */
#include "game/screens/sorting_layer_setter.h"

#include "engine/core/object.h"
#include "engine/render/renderer.h"

namespace inkwall {

void SortingLayerSetter::SetLayerName(std::string name) {
  _layerName = std::move(name);
  Apply();
}

void SortingLayerSetter::SetOrderInLayer(int order) {
  _orderInLayer = order;
  Apply();
}

void SortingLayerSetter::Awake() {
  if (const auto* own = GetComponent<engine::Renderer>()) _layerName = own->sortingLayer;
  Apply();
}

void SortingLayerSetter::Update() {
  if (!waitForRenderer || !GetComponent<engine::Renderer>()) return;
  Apply();
  // Renderers added after this keep their own layer until a setter or Apply is called.
  SetEnabled(false);
}

void SortingLayerSetter::Apply() {
  // Collected afresh on each call, so renderers added since the last one are included.
  const auto renderers = recursive ? object().GetComponentsInChildren<engine::Renderer>(true)
                                   : object().GetComponents<engine::Renderer>();
  for (engine::Renderer* renderer : renderers) {
    renderer->sortingLayer = _layerName;
    renderer->sortingOrder = _orderInLayer;
  }
}

}  // namespace inkwall
