#include "engine/registry/engine_fields.h"

#include "engine/audio/audio_clips.h"
#include "engine/content/content_value.h"

namespace engine {

LayerMask FieldAdapter<LayerMask>::Load(const ContentValue& value) {
  LayerMask mask;
  for (size_t i = 0; i < value.ItemCount(); ++i) {
    const ContentValue item = value.Item(i);
    const auto layer = Layers::Declare(item.String());
    if (!layer) item.Fail("no layer left for '" + item.String() + "': all 32 are taken");
    mask.value |= 1u << *layer;
  }
  return mask;
}

PhysicsMaterial2D FieldAdapter<PhysicsMaterial2D>::Load(const ContentValue& value) {
  value.CheckKeys({"friction", "bounciness"});
  PhysicsMaterial2D material;
  if (value.Has("friction")) material.friction = static_cast<float>(value.Member("friction").Number());
  if (value.Has("bounciness")) material.bounciness = static_cast<float>(value.Member("bounciness").Number());
  return material;
}

std::shared_ptr<const AudioClip> FieldAdapter<std::shared_ptr<const AudioClip>>::Load(const ContentValue& value) {
  if (value.json().is_null()) return nullptr;
  const std::string& name = value.String();
  if (name.empty()) return nullptr;
  auto clip = AudioClips::Find(name);
  if (!clip) value.Fail("no sound named '" + name + "'");
  return clip;
}

}  // namespace engine
