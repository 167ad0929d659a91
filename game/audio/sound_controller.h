// The game's one audio component: a looping music channel and a pool of one-shot effect
// players, asked for sounds by named slot and ruled by the "music_on"/"sound_on" settings.
#pragma once

#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_player.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "game/audio/sound_infor.h"
#include "game/core/manager_singleton.h"

namespace inkwall {

class SoundController : public engine::Component, public ManagerSingleton<SoundController> {
 public:
  // Names one of the slots below, so that a caller reaches it only once Instance exists.
  using Slot = SoundInfor SoundController::*;

  // The clip most recently requested for the music channel: the controller's own, so that
  // each scene's controller keeps its own music.
  std::shared_ptr<const engine::AudioClip> CurrentBgClip;

  // Effects enabled and music audible: on at creation, then as stored when it starts;
  // afterwards only the settings panel changes them.
  bool OnSound = true;
  bool OnMusic = true;
  // The music channel, added to this object when it wakes.
  engine::Handle<engine::AudioPlayer> BackgroundSound;
  // Idle effect players, and the ones handed out (playing, or finished and not yet
  // collected). Players are never destroyed: their number grows to the most effects
  // that played at once.
  std::vector<engine::Handle<engine::AudioPlayer>> Pools;
  std::vector<engine::Handle<engine::AudioPlayer>> Spawns;

  SoundInfor BGHomeMusic;
  SoundInfor BGGamePlayMusic;
  SoundInfor ClickDefaultButton;
  SoundInfor DrawSound;
  SoundInfor BeeSound;
  SoundInfor TickSound;
  SoundInfor LoseStar;
  SoundInfor GameWinSound;
  SoundInfor GameLoseSound;
  SoundInfor GetStar;
  SoundInfor HitCoin;
  SoundInfor ShowButtonSound;
  SoundInfor DogHitenemy;
  SoundInfor BeeHit;
  SoundInfor BeeHitDog;
  SoundInfor IceBreak;
  SoundInfor BombExplosion;
  SoundInfor RandomSkin;
  SoundInfor GetIems;
  // Slots the scene may fill that nothing plays.
  SoundInfor LevelListMusic;
  SoundInfor ClickSelectLvButton;
  SoundInfor DragHandSound;
  SoundInfor TriggerHandSound;
  SoundInfor GameWinPaperSound;

  // These act on Instance and do nothing while it is empty.

  // Restarts the music channel with the slot's clip from its beginning, always looping
  // (`loop` is ignored); silent while music is off.
  static void PlayBackgroundSound(const SoundInfor& infor, bool loop = true);
  static void PlayBackgroundSound(Slot slot, bool loop = true);
  // Silences the music channel until the next frame's volume rule; the clip runs on.
  static void StopBackgroundSound();
  static void PlaySoundEffect(const SoundInfor& infor);
  static void PlaySoundEffect(Slot slot);
  static void PlaySoundEffect(std::shared_ptr<const engine::AudioClip> clip, float volume);
  // Stops every handed-out effect player and returns them, in order, to the idle ones.
  static void StopSoundEffect();
  // The same for the handed-out players that hold the slot's clip.
  static void StopSoundEffect(const SoundInfor& infor);
  static void StopSoundEffect(Slot slot);
  static void PauseBackgroundSound();
  static void UnPauseBackgroundSound();
  static void PauseAllSoundEffect();
  // Starts every handed-out player again from the beginning of its clip (the play
  // operation, not UnPause), finished ones not yet collected included.
  static void UnPauseAllSoundEffect();
  static void StopAll();

  // Restarts the channel with CurrentBgClip, which callers set first; the clip handed in
  // is not read.
  void PlayBg(std::shared_ptr<const engine::AudioClip> clip, float volume, bool loop);
  // Plays a one-shot on an idle player, else on a collected finished one, else on a new
  // one; nothing while sound is off.
  void PlaySound(std::shared_ptr<const engine::AudioClip> clip, float volume);
  void SoundButtonClick();
  // SoundButtonClick through a delayed call by name, in 0 s.
  void RunSound();

  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  // Moves every handed-out player that is not playing to the idle ones; whether any was.
  bool CollectFinishedPlayers();
  // Stops the handed-out players that `stops` picks and returns them, in order, to the
  // idle ones.
  template <class Pick>
  void ReturnSpawns(Pick stops);
  // A player destroyed from outside (an authored one on an unloaded object) is forgotten.
  void ForgetDestroyedPlayers();
};

}  // namespace inkwall
