// Puts the renderers of its object (and, with `recursive`, of everything below it) in one
// sorting layer and order, at wake; with `waitForRenderer` it waits for a renderer to be
// added to its own object, applies once it is there, and switches itself off.
#pragma once

#include <string>

#include "engine/core/component.h"

namespace inkwall {

class SortingLayerSetter : public engine::Component {
 public:
  std::string _layerName = "Default";
  int _orderInLayer = 0;
  bool recursive = false;
  bool waitForRenderer = false;

  const std::string& LayerName() const { return _layerName; }
  void SetLayerName(std::string name);
  int OrderInLayer() const { return _orderInLayer; }
  void SetOrderInLayer(int order);

  // Takes the layer of a renderer on its own object first, then applies.
  void Awake() override;
  void Update() override;

  void Apply();
};

}  // namespace inkwall
