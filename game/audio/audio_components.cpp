/*
 * Teaches the content loader to read a sound slot and binds the sound controller's slots to the
 * names content uses. The registered fields have the type SoundInfor, so the adapter's Load turns
 * each slot's JSON value into a clip and a volume.
 */
#include "game/audio/audio_components.h"

#include "engine/content/content_value.h"
#include "engine/registry/engine_fields.h"
#include "game/audio/sound_controller.h"

namespace engine {

inkwall::SoundInfor FieldAdapter<inkwall::SoundInfor>::Load(const ContentValue& value) {
  value.CheckKeys({"clip", "volume"});
  inkwall::SoundInfor infor;
  // Both keys are optional, and an absent one keeps the default of SoundInfor: {"clip": "draw"}
  // gives that clip at volume 1, and {"volume": 0.5} gives a slot without a clip.
  if (value.Has("clip"))
    infor.Clip = FieldAdapter<std::shared_ptr<const AudioClip>>::Load(value.Member("clip"));
  if (value.Has("volume")) infor.Volume = FieldAdapter<float>::Load(value.Member("volume"));
  return infor;
}

}  // namespace engine

namespace inkwall {

void RegisterAudioComponents(engine::ComponentRegistry& registry) {
  auto controller = registry.Add<SoundController>("SoundController");
  // The slots share one member pointer type, so a single loop can register them. A new slot needs
  // a row here before content can fill it. None is marked required.
  const std::pair<const char*, SoundController::Slot> slots[] = {
      {"BGHomeMusic", &SoundController::BGHomeMusic},
      {"BGGamePlayMusic", &SoundController::BGGamePlayMusic},
      {"ClickDefaultButton", &SoundController::ClickDefaultButton},
      {"DrawSound", &SoundController::DrawSound},
      {"BeeSound", &SoundController::BeeSound},
      {"TickSound", &SoundController::TickSound},
      {"LoseStar", &SoundController::LoseStar},
      {"GameWinSound", &SoundController::GameWinSound},
      {"GameLoseSound", &SoundController::GameLoseSound},
      {"GetStar", &SoundController::GetStar},
      {"HitCoin", &SoundController::HitCoin},
      {"ShowButtonSound", &SoundController::ShowButtonSound},
      {"DogHitenemy", &SoundController::DogHitenemy},
      {"BeeHit", &SoundController::BeeHit},
      {"BeeHitDog", &SoundController::BeeHitDog},
      {"IceBreak", &SoundController::IceBreak},
      {"BombExplosion", &SoundController::BombExplosion},
      {"RandomSkin", &SoundController::RandomSkin},
      {"GetIems", &SoundController::GetIems},
      {"LevelListMusic", &SoundController::LevelListMusic},
      {"ClickSelectLvButton", &SoundController::ClickSelectLvButton},
      {"DragHandSound", &SoundController::DragHandSound},
      {"TriggerHandSound", &SoundController::TriggerHandSound},
      {"GameWinPaperSound", &SoundController::GameWinPaperSound},
  };
  for (const auto& [name, slot] : slots) controller.Field(name, slot);
  controller.Method("SoundButtonClick", &SoundController::SoundButtonClick);
}

}  // namespace inkwall
