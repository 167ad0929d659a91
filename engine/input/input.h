// The player's pointer and keys as the game reads them during one frame: what went down
// or up this frame and what is held. Input sources feed it changes as they happen. A
// pointer or key changes at most once a frame, so a press and a release that arrive in
// the same frame read as a press in that frame and a release in the next; the pointer and
// each key wait on their own.
#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/vec.h"

namespace engine {

class Camera;

// What happens to the application around the game: its window loses or regains the focus,
// it goes to the background (a window minimised, a phone app left) or comes back.
enum class ApplicationEvent { FocusLost, FocusGained, Paused, Resumed };

class Input {
 public:
  Input() = default;
  ~Input();
  Input(const Input&) = delete;
  Input& operator=(const Input&) = delete;

  // The input game code reads: the one a run installed (engine/app/run_context.h).
  // SetActive returns the one it replaces.
  static Input* Active();
  static Input* SetActive(Input* input);

  // Pressed this frame; held from the frame it was pressed until the one it is released
  // in (not that one); released this frame.
  bool pointerDown() const { return pointerDown_ && !pointerWithheld_; }
  bool pointerHeld() const { return pointerHeld_ && !pointerWithheld_; }
  bool pointerUp() const { return pointerUp_ && !pointerWithheld_; }
  // Where the pointer last was (it stays put after a release): in screen pixels, y upward,
  // and in the world, both placed once a frame by PlaceWith.
  Vec2 pointerPosition() const { return pointerScreen_; }
  Vec2 pointerWorld() const { return pointerWorld_; }
  // For the rest of this frame the pointer reads as neither pressed, held nor released:
  // something over the game (a modal UI) has taken it.
  void WithholdPointer() { pointerWithheld_ = true; }

  bool GetKeyDown(std::string_view key) const { return keysDown_.contains(key); }
  bool GetKey(std::string_view key) const { return keysHeld_.contains(key); }
  bool GetKeyUp(std::string_view key) const { return keysUp_.contains(key); }

  // What happened to the application since the last frame, in order.
  const std::vector<ApplicationEvent>& applicationEvents() const { return applicationEvents_; }

  // Starts a frame: forgets last frame's downs and ups, then applies the changes that had
  // to wait for it. The frame loop calls it before polling the sources.
  void BeginFrame();

  // For input sources. A press while held only moves the pointer; a release while not
  // held, a key pressed while held or released while up, changes nothing. A window gives
  // screen pixels; a script gives world units, which stay where they are in the world.
  void PressPointer(Vec2 screen);
  void MovePointer(Vec2 screen);
  void PressPointerInWorld(Vec2 world);
  void MovePointerInWorld(Vec2 world);
  void ReleasePointer();
  void PressKey(std::string key);
  void ReleaseKey(std::string key);
  void Notify(ApplicationEvent event) { applicationEvents_.push_back(event); }

  // Once a frame, after the sources have fed it: gives the pointer its position in the
  // other space through the camera; a screen position outside the view gives the nearest
  // world point of the view. Without a camera a screen position is also taken as the world
  // one, and a world position leaves the screen position as it was.
  void PlaceWith(const Camera* camera);

 private:
  enum class ChangeKind { PointerPress, PointerMove, PointerRelease, KeyPress, KeyRelease };
  struct Change {
    ChangeKind kind;
    Vec2 position{0, 0};
    std::string key;
    bool inWorld = false;
  };

  static bool IsPointer(ChangeKind kind) { return kind <= ChangeKind::PointerRelease; }
  // Whether an earlier change of the same pointer or key is still waiting: changes of one
  // pointer or key keep their order; different ones do not hold each other up.
  static bool WaitsBehind(const Change& change, const std::vector<Change>& waiting);
  void Feed(Change change);
  // Applies the change unless it is a second change of the pointer or of that key in
  // this frame; then it must wait for a later frame.
  bool TryApply(const Change& change);
  void SetPointer(const Change& change);

  bool pointerDown_ = false;
  bool pointerHeld_ = false;
  bool pointerUp_ = false;
  Vec2 pointerScreen_{0, 0};
  Vec2 pointerWorld_{0, 0};
  bool pointerInWorld_ = false;  // whether the source last placed it in the world
  bool pointerWithheld_ = false;
  std::set<std::string, std::less<>> keysDown_, keysHeld_, keysUp_;
  std::vector<Change> waiting_;  // in the order they came
  std::vector<ApplicationEvent> applicationEvents_;
};

}  // namespace engine
