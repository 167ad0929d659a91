/*
 * Plays one music track and overlapping effects through audio players added to the controller's
 * own object. The static calls look up the shared instance and do nothing when there is none. An
 * effect's player sits in Spawns once it is handed out and in Pools when it is free for reuse. A
 * finished player stays in Spawns until a stop call returns it or a new effect finds Pools empty.
 * Awake creates the music player and fills in absent settings before Start reads them.
 */
#include "game/audio/sound_controller.h"

#include <algorithm>

#include "engine/core/methods.h"
#include "engine/core/object.h"
#include "engine/store/prefs.h"
#include "game/core/data.h"

namespace inkwall {

using engine::AudioClip;
using engine::AudioPlayer;

namespace {

bool Destroyed(const engine::Handle<AudioPlayer>& player) { return !player; }

}  // namespace

void SoundController::PlayBackgroundSound(const SoundInfor& infor, bool /*loop*/) {
  SoundController* self = Instance();
  if (!self) return;
  // Must be set before PlayBg, which takes the clip from this member.
  self->CurrentBgClip = infor.Clip;
  // PlayBg mutes the music when it is off.
  self->PlayBg(infor.Clip, infor.Volume, true);
}

// A slot is a pointer to a member, so callers can name a sound without holding the controller.
void SoundController::PlayBackgroundSound(Slot slot, bool loop) {
  if (SoundController* self = Instance()) PlayBackgroundSound(self->*slot, loop);
}

void SoundController::StopBackgroundSound() {
  SoundController* self = Instance();
  if (self && self->BackgroundSound) self->BackgroundSound->volume = 0;
}

void SoundController::PlaySoundEffect(const SoundInfor& infor) {
  SoundController* self = Instance();
  if (!self || !infor.Clip) return;
  // PlaySound plays nothing when effects are off.
  self->PlaySound(infor.Clip, infor.Volume);
}

void SoundController::PlaySoundEffect(Slot slot) {
  if (SoundController* self = Instance()) PlaySoundEffect(self->*slot);
}

void SoundController::PlaySoundEffect(std::shared_ptr<const AudioClip> clip, float volume) {
  if (SoundController* self = Instance()) self->PlaySound(std::move(clip), volume);
}

void SoundController::StopSoundEffect() {
  if (SoundController* self = Instance()) self->ReturnSpawns([](const AudioPlayer&) { return true; });
}

void SoundController::StopSoundEffect(const SoundInfor& infor) {
  SoundController* self = Instance();
  // Without the clip check, an empty slot would match players that have no clip.
  if (!self || !infor.Clip) return;
  // Compares the clip pointers, so overlapping plays of the same clip all stop.
  self->ReturnSpawns([&](const AudioPlayer& player) { return player.clip == infor.Clip; });
}

void SoundController::StopSoundEffect(Slot slot) {
  if (SoundController* self = Instance()) StopSoundEffect(self->*slot);
}

void SoundController::PauseBackgroundSound() {
  SoundController* self = Instance();
  if (self && self->BackgroundSound) self->BackgroundSound->Pause();
}

void SoundController::UnPauseBackgroundSound() {
  SoundController* self = Instance();
  if (self && self->BackgroundSound) self->BackgroundSound->UnPause();
}

void SoundController::PauseAllSoundEffect() {
  SoundController* self = Instance();
  if (!self) return;
  // The loop dereferences each handle, so dead ones have to go first.
  self->ForgetDestroyedPlayers();
  for (auto& player : self->Spawns) player->Pause();
}

void SoundController::UnPauseAllSoundEffect() {
  SoundController* self = Instance();
  if (!self) return;
  self->ForgetDestroyedPlayers();
  for (auto& player : self->Spawns) player->Play();
}

void SoundController::StopAll() {
  StopBackgroundSound();
  StopSoundEffect();
}

void SoundController::PlayBg(std::shared_ptr<const AudioClip> /*clip*/, float volume, bool loop) {
  if (!BackgroundSound) return;
  AudioPlayer& music = *BackgroundSound;
  music.Stop();
  music.clip = CurrentBgClip;
  // Music that is off still runs, silently, so that turning it on needs only a volume change.
  music.volume = OnMusic ? volume : 0.0f;
  music.loop = loop;
  music.Play();
}

void SoundController::PlaySound(std::shared_ptr<const AudioClip> clip, float volume) {
  if (!OnSound) return;
  ForgetDestroyedPlayers();
  AudioPlayer* player = nullptr;
  // Finished players are collected only when none is free, and a new one is added only if that
  // yields nothing. Say three effects have ended and Pools is empty: all three move to Pools, the
  // first is taken, and two stay free.
  if (!Pools.empty() || CollectFinishedPlayers()) {
    player = Pools.front().get();
    Pools.erase(Pools.begin());
  } else {
    player = &object().AddComponent<AudioPlayer>();
  }
  // A reused player still carries its last effect's settings, so each one is written again.
  player->clip = std::move(clip);
  player->volume = volume;
  player->loop = false;
  player->channel = "effect";
  player->Play();
  Spawns.push_back(player->HandleOf<AudioPlayer>());
}

void SoundController::SoundButtonClick() { PlaySound(ClickDefaultButton.Clip, ClickDefaultButton.Volume); }

void SoundController::RunSound() { Invoke("SoundButtonClick", 0); }

void SoundController::Awake() {
  // RunSound invokes the method by this name; the two strings must stay the same.
  engine::Methods::Register<SoundController>("SoundButtonClick", &SoundController::SoundButtonClick);
  // A duplicate's object goes at the end of the frame; until then it is a whole controller.
  ClaimInstance(*this, OnDuplicate::DestroyObject);
  AudioPlayer& music = object().AddComponent<AudioPlayer>();
  music.channel = "music";
  BackgroundSound = music.HandleOf<AudioPlayer>();
  // An absent setting is stored as on; an existing choice is left alone.
  if (!engine::Prefs::HasKey(Data::IS_MUSIC_ON)) engine::Prefs::SetInt(Data::IS_MUSIC_ON, 1);
  if (!engine::Prefs::HasKey(Data::IS_SOUND_ON)) engine::Prefs::SetInt(Data::IS_SOUND_ON, 1);
}

void SoundController::Start() {
  // Only a stored 1 counts as on.
  OnSound = engine::Prefs::GetInt(Data::IS_SOUND_ON, 1) == 1;
  OnMusic = engine::Prefs::GetInt(Data::IS_MUSIC_ON, 1) == 1;
}

void SoundController::Update() {
  // Set each frame, so a change of OnMusic is heard without restarting the track.
  if (BackgroundSound) BackgroundSound->volume = OnMusic ? 1.0f : 0.0f;
}

// Needs ForgetDestroyedPlayers first, since it dereferences each handle. With A playing, B
// finished and C playing, Spawns keeps A and C in order and B goes to Pools. The result tells
// whether a player was gained.
bool SoundController::CollectFinishedPlayers() {
  const size_t before = Pools.size();
  auto finished = std::stable_partition(Spawns.begin(), Spawns.end(),
                                        [](const auto& player) { return player->isPlaying(); });
  Pools.insert(Pools.end(), finished, Spawns.end());
  Spawns.erase(finished, Spawns.end());
  return Pools.size() > before;
}

// Stops the players that the predicate picks and frees them for reuse; the others keep their
// order. The predicate sees each player before it is stopped.
template <class Pick>
void SoundController::ReturnSpawns(Pick stops) {
  ForgetDestroyedPlayers();
  auto stopped = std::stable_partition(Spawns.begin(), Spawns.end(),
                                       [&](const auto& player) { return !stops(*player); });
  for (auto it = stopped; it != Spawns.end(); ++it) (*it)->Stop();
  Pools.insert(Pools.end(), stopped, Spawns.end());
  Spawns.erase(stopped, Spawns.end());
}

// An audio player can be destroyed while a list still holds its handle. Both lists are purged,
// because PlaySound also dereferences what it takes from Pools.
void SoundController::ForgetDestroyedPlayers() {
  std::erase_if(Pools, Destroyed);
  std::erase_if(Spawns, Destroyed);
}

}  // namespace inkwall
