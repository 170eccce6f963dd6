#pragma once
// Keeps the trigger contacts that are open and turns changes into enter and exit events, delivered
// in order outside Bullet. Handlers may disable colliders or destroy objects while events are
// delivered: the exits that causes join the queue, enters not delivered yet are taken back, and
// events whose collider is gone are dropped. Every delivered enter gets exactly one exit.

#include <cstdint>
#include <deque>
#include <vector>

#include "engine/scene/Ref.h"

namespace engine {

class Collider;
class GameObject;

struct ContactPair {
  uint64_t idA = 0;  // idA < idB: one order per pair, and events in a reproducible order
  uint64_t idB = 0;
  Collider* a = nullptr;
  Collider* b = nullptr;

  static ContactPair Of(Collider& first, Collider& second);
  bool operator<(const ContactPair& other) const { return idA != other.idA ? idA < other.idA : idB < other.idB; }
  bool operator==(const ContactPair& other) const { return idA == other.idA && idB == other.idB; }
};

class ContactTracker {
 public:
  // The contacts a step found (any order, duplicates allowed): queues exits for open pairs that
  // are missing, then enters for new ones.
  void Update(std::vector<ContactPair>& found);
  // Closes every open pair of the collider, queueing exits when `notify` (an enter still queued is
  // dropped instead).
  void End(const Collider& collider, bool notify);
  // Delivers the queued events; does nothing when already delivering (the outer call drains).
  void Deliver();
  size_t OpenCount() const { return _open.size(); }

 private:
  struct Event {
    Ref<Collider> a;
    Ref<Collider> b;
    bool enter = true;
  };

  static void Notify(GameObject& object, Collider& other, bool enter);

  std::vector<ContactPair> _open;  // sorted
  std::vector<ContactPair> _scratch;
  std::deque<Event> _queue;
  bool _delivering = false;
};

}  // namespace engine
