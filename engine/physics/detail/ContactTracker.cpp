/*
 * Compares the pairs of a physics step with those already open and queues the differences, exits
 * first. Deliver then empties the queue, telling both objects of a pair; End edits the same queue
 * and may be reached from a handler during delivery.
 */
#include "engine/physics/detail/ContactTracker.h"

#include <algorithm>

#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"

namespace engine {

ContactPair ContactPair::Of(Collider& first, Collider& second) {
  if (first.InstanceId() < second.InstanceId()) return {first.InstanceId(), second.InstanceId(), &first, &second};
  return {second.InstanceId(), first.InstanceId(), &second, &first};
}

void ContactTracker::Update(std::vector<ContactPair>& found) {
  // Both std::unique and std::set_difference need sorted input. With A and B open and B, B, C
  // found, A gets an exit, C an enter and B nothing.
  std::sort(found.begin(), found.end());
  found.erase(std::unique(found.begin(), found.end()), found.end());
  _scratch.clear();
  std::set_difference(_open.begin(), _open.end(), found.begin(), found.end(), std::back_inserter(_scratch));
  for (const ContactPair& gone : _scratch) _queue.push_back({gone.a, gone.b, false});
  _scratch.clear();
  std::set_difference(found.begin(), found.end(), _open.begin(), _open.end(), std::back_inserter(_scratch));
  for (const ContactPair& fresh : _scratch) _queue.push_back({fresh.a, fresh.b, true});
  // The sorted new set becomes _open; the caller's vector is left holding the old one.
  _open.swap(found);
}

void ContactTracker::End(const Collider& collider, bool notify) {
  std::erase_if(_open, [&](const ContactPair& pair) {
    if (pair.a != &collider && pair.b != &collider) return false;
    // An enter not delivered yet is taken back instead of being answered by an exit.
    const auto pending = std::find_if(_queue.begin(), _queue.end(), [&](const Event& event) {
      return event.enter && event.a.Is(pair.a) && event.b.Is(pair.b);
    });
    if (pending != _queue.end()) {
      _queue.erase(pending);
    } else if (notify) {
      _queue.push_back({pair.a, pair.b, false});
    }
    return true;
  });
}

void ContactTracker::Deliver() {
  if (_delivering) return;
  _delivering = true;
  while (!_queue.empty()) {
    // Copied and popped before a handler runs, since a handler may reach End, which pushes to and
    // erases from the queue.
    const Event event = _queue.front();
    _queue.pop_front();
    Collider* a = event.a.Get();
    Collider* b = event.b.Get();
    if (!a || !b) continue;
    Notify(a->GetGameObject(), *b, event.enter);
    Notify(b->GetGameObject(), *a, event.enter);
  }
  _delivering = false;
}

void ContactTracker::Notify(GameObject& object, Collider& other, bool enter) {
  // An object already marked for destruction hears nothing more.
  if (object.IsDestroyRequested()) return;
  // By index: a handler may add components to the object.
  const auto& components = object.Components();
  for (size_t i = 0; i < components.size(); ++i) {
    Component& component = *components[i];
    if (!component.IsActiveAndEnabled()) continue;
    if (enter) {
      ComponentEvents::TriggerEnter(component, other);
    } else {
      ComponentEvents::TriggerExit(component, other);
    }
  }
}

}  // namespace engine
