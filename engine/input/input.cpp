/*
 * Turns changes that arrive at any moment into a steady picture for each frame. Feed applies a
 * change at once if it can, else queues it, and BeginFrame clears last frame's downs and ups
 * before it tries the queue again. PlaceWith then works out the pointer's other position from
 * whichever space the source last used.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <glm/common.hpp>
#include <utility>

#include "engine/render/camera.h"

namespace engine {
namespace {
Input* activeInput = nullptr;
}  // namespace

Input::~Input() {
  // Only the installed input clears the pointer, so destroying another one leaves the active input
  // in place.
  if (activeInput == this) activeInput = nullptr;
}

Input* Input::Active() { return activeInput; }
Input* Input::SetActive(Input* input) { return std::exchange(activeInput, input); }

void Input::BeginFrame() {
  pointerDown_ = pointerUp_ = false;
  pointerWithheld_ = false;
  keysDown_.clear();
  keysUp_.clear();
  applicationEvents_.clear();
  std::vector<Change> stillWaiting;
  for (Change& change : waiting_)
    if (WaitsBehind(change, stillWaiting) || !TryApply(change)) stillWaiting.push_back(std::move(change));
  waiting_ = std::move(stillWaiting);
}

void Input::PressPointer(Vec2 screen) { Feed({ChangeKind::PointerPress, screen, {}}); }
void Input::MovePointer(Vec2 screen) { Feed({ChangeKind::PointerMove, screen, {}}); }
void Input::PressPointerInWorld(Vec2 world) { Feed({ChangeKind::PointerPress, world, {}, true}); }
void Input::MovePointerInWorld(Vec2 world) { Feed({ChangeKind::PointerMove, world, {}, true}); }
void Input::ReleasePointer() { Feed({ChangeKind::PointerRelease, {}, {}}); }
void Input::PressKey(std::string key) { Feed({ChangeKind::KeyPress, {}, std::move(key)}); }
void Input::ReleaseKey(std::string key) { Feed({ChangeKind::KeyRelease, {}, std::move(key)}); }

bool Input::WaitsBehind(const Change& change, const std::vector<Change>& waiting) {
  const bool pointer = IsPointer(change.kind);
  return std::any_of(waiting.begin(), waiting.end(), [&](const Change& earlier) {
    return pointer ? IsPointer(earlier.kind) : !IsPointer(earlier.kind) && earlier.key == change.key;
  });
}

void Input::Feed(Change change) {
  // Even a move, which TryApply never refuses, queues behind a waiting release, so the pointer
  // does not jump ahead of it.
  if (!WaitsBehind(change, waiting_) && TryApply(change)) return;
  waiting_.push_back(std::move(change));
}

void Input::SetPointer(const Change& change) {
  (change.inWorld ? pointerWorld_ : pointerScreen_) = change.position;
  pointerInWorld_ = change.inWorld;
}

void Input::PlaceWith(const Camera* camera) {
  // Runs on the stored position each frame, so under a moving camera a world pointer keeps its
  // world place and a screen pointer its pixels.
  if (pointerInWorld_) {
    if (camera) pointerScreen_ = camera->WorldToScreenPoint(pointerWorld_);
  } else if (camera) {
    // A window reports a held pointer dragged past its edges too (and a press in its bars
    // beside the view); in the world it stays at the edge of the view. The screen position
    // stays as it is, so that a press outside the view never lands on a button at its edge.
    const Vec2 viewport = glm::clamp(camera->ScreenToViewportPoint(pointerScreen_), Vec2{0, 0}, Vec2{1, 1});
    pointerWorld_ = camera->ViewportToWorldPoint(viewport);
  } else {
    pointerWorld_ = pointerScreen_;
  }
}

// True means the change is dealt with, including one that alters nothing; false leaves all state
// untouched, so the caller can queue it and try again.
bool Input::TryApply(const Change& change) {
  switch (change.kind) {
    case ChangeKind::PointerPress:
      if (pointerHeld_) {
        SetPointer(change);
        return true;
      }
      // The position waits with the press, so the frame of the release still reads the old place.
      if (pointerUp_) return false;
      pointerHeld_ = pointerDown_ = true;
      SetPointer(change);
      return true;
    case ChangeKind::PointerMove:
      SetPointer(change);
      return true;
    case ChangeKind::PointerRelease:
      if (!pointerHeld_) return true;
      if (pointerDown_) return false;
      pointerHeld_ = false;
      pointerUp_ = true;
      return true;
    case ChangeKind::KeyPress:
      if (keysHeld_.contains(change.key)) return true;
      if (keysUp_.contains(change.key)) return false;
      keysHeld_.insert(change.key);
      keysDown_.insert(change.key);
      return true;
    case ChangeKind::KeyRelease:
      if (!keysHeld_.contains(change.key)) return true;
      if (keysDown_.contains(change.key)) return false;
      keysHeld_.erase(change.key);
      keysUp_.insert(change.key);
      return true;
  }
  return true;
}

}  // namespace engine
