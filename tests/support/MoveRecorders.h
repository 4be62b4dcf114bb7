#pragma once
// Recorders of the input side of playing a move: a drag's steps, and a
// list's clicks, drags and waits, each with the answers of the input guard a
// test sets up.

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "screen/DragSequence.h"
#include "screen/MoveSequence.h"
#include "tests/support/InputEvents.h"

inline std::string At(DragPoint p) { return std::to_string(p.x) + "," + std::to_string(p.y); }

// A rectangle the pointer is confined to, right and bottom excluded.
struct PointerClip {
  int left, top, right, bottom;
};

// Records what a drag does. The looks answer from scripts (the last answer
// repeats); the user may move the pointer, or switch auto-play off, during
// one of the pumped waits (onWait).
class DragRecorder : public DragActions {
 public:
  Events events;
  DragPoint cursor{900, 700};
  std::vector<DropCheck> small{{0, 0}}, large{{0, 0}};
  std::function<void(int)> onWait;  // called with the wait's number, from 1
  // Points where the guard finds the game not clear for input, and why.
  std::vector<DragPoint> covered;
  InputRefusal coveredAs = InputRefusal::Covered;
  // Where the pointer ends up when put on a point it does not reach (off
  // the monitors it stops at their edge; the user's hand may hold it).
  std::vector<std::pair<DragPoint, DragPoint>> landsElsewhere;
  // Another program's confinement of the pointer: a point outside it lands
  // on the nearest point inside, as the system's ClipCursor puts it.
  std::optional<PointerClip> clip;

  void SetCursor(DragPoint p) override {
    cursor = p;
    for (const auto& [meant, landed] : landsElsewhere)
      if (meant == p) cursor = landed;
    if (clip) {
      cursor.x = std::clamp(cursor.x, clip->left, clip->right - 1);
      cursor.y = std::clamp(cursor.y, clip->top, clip->bottom - 1);
    }
    events.push_back("move " + At(p));
  }
  DragPoint Cursor() override { return cursor; }
  InputRefusal PressButtons(std::uint32_t flags) override {
    const InputRefusal why = DropRefusal();
    events.push_back((why == InputRefusal::None ? "" : "refused ") + ButtonEvent(flags));
    return why;
  }
  void ReleaseButtons(std::uint32_t flags) override { events.push_back(ButtonEvent(flags)); }
  InputRefusal DropRefusal() override {
    return std::find(covered.begin(), covered.end(), cursor) == covered.end() ? InputRefusal::None : coveredAs;
  }
  void Sleep(unsigned ms) override { events.push_back("sleep " + std::to_string(ms)); }
  void WaitPumping(unsigned ms) override {
    events.push_back("wait " + std::to_string(ms));
    if (onWait) onWait(++waits_);
  }
  DropCheck LocateSmall() override { return Look("small", small, smallLooks_); }
  DropCheck LocateLarge() override { return Look("large", large, largeLooks_); }

  long Count(const std::string& event) const { return std::count(events.begin(), events.end(), event); }
  // The presses made, of either button.
  long Presses() const { return Count("left down") + Count("right down"); }
  // Where the pointer was when the drag button went up.
  std::string ReleasedAt(const std::string& up = "left up") const {
    std::string last;
    for (const std::string& e : events) {
      if (e.rfind("move ", 0) == 0) last = e.substr(5);
      if (e == up) return last;
    }
    return "never";
  }

 private:
  DropCheck Look(const char* name, const std::vector<DropCheck>& script, size_t& n) {
    events.push_back(name);
    return script[std::min(n++, script.size() - 1)];
  }
  int waits_ = 0;
  size_t smallLooks_ = 0, largeLooks_ = 0;
};

// A drag from a hand place up and to the right; the check rectangle starts
// at (600, 100).
inline DragPlan HandToTargetPlan() {
  DragPlan plan;
  plan.from = {100, 600};
  plan.to = {500, 200};
  plan.restoreCursor = true;
  plan.checkOrigin = {600, 100};
  plan.restoreDelay = 20;
  return plan;
}

// Records a list's input and waits. The guard's answers: before the list
// (the game's state, and the look at its places), and for the click or drag
// from one point under way; every other drag runs the drag's own steps on
// `hand` (HandToTargetPlan), whose answers the test sets up there.
class MoveRecorder : public MoveActions {
 public:
  Events events;
  std::function<void(int)> onWait;  // called with the wait's number, from 1
  bool gameFound = true, buttonHeld = false, covered = false;
  InputRefusal placesRefusal = InputRefusal::None;
  int refusedPoint = -1;
  InputRefusal pointRefusal = InputRefusal::Covered;
  DragRecorder hand;

  void WaitPumping(unsigned ms) override {
    events.push_back("wait " + std::to_string(ms));
    if (onWait) onWait(++waits_);
  }
  InputRefusal StartRefusal() override { return ListStartRefusal(gameFound, buttonHeld, covered); }
  InputRefusal PlacesRefusal(const std::vector<MovePlace>& places) override {
    std::string text = "on game?";
    for (const MovePlace& p : places) text += (p.dropTarget ? " target " : " ") + std::to_string(p.index);
    events.push_back(text);
    return placesRefusal;
  }
  InputRefusal Drag(int slot, int dropTarget) override {
    events.push_back("drag " + std::to_string(slot) + " to " + std::to_string(dropTarget));
    return slot == refusedPoint ? pointRefusal : PerformDrag(hand, HandToTargetPlan());
  }
  void AnswerDialog(int code) override { events.push_back("answer " + std::to_string(code)); }
  InputRefusal Click(int point) override {
    events.push_back("click " + std::to_string(point));
    return point == refusedPoint ? pointRefusal : InputRefusal::None;
  }

 private:
  int waits_ = 0;
};
