#pragma once
// A notification: callbacks invoked synchronously in subscription order.

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace engine {

template <class... Args>
class Event {
 public:
  using Callback = std::function<void(Args...)>;
  using Id = uint64_t;

  // Adds a callback; returns the id that removes it again.
  Id Subscribe(Callback callback) {
    const Id id = _nextId++;
    _entries.push_back({id, nullptr, std::move(callback)});
    return id;
  }

  // Adds a callback owned by `key` (usually the subscriber's this); a second subscription with the
  // same key is ignored, as listener lists ignore duplicates.
  void Subscribe(const void* key, Callback callback) {
    for (const auto& entry : _entries) {
      if (key != nullptr && entry.key == key && entry.alive) return;
    }
    _entries.push_back({_nextId++, key, std::move(callback)});
  }

  void Unsubscribe(Id id) {
    Remove([id](const Entry& e) { return e.id == id; });
  }
  void Unsubscribe(const void* key) {
    if (key != nullptr) Remove([key](const Entry& e) { return e.key == key; });
  }

  void Clear() {
    Remove([](const Entry&) { return true; });
  }

  bool HasSubscribers() const {
    for (const auto& entry : _entries) {
      if (entry.alive) return true;
    }
    return false;
  }

  // Callbacks subscribed during the call are not called this time; removed ones are skipped.
  void Invoke(Args... args) {
    ++_invokeDepth;
    const size_t count = _entries.size();
    for (size_t i = 0; i < count; ++i) {
      if (!_entries[i].alive) continue;
      Callback callback = _entries[i].callback;  // the entry may be removed while it runs
      callback(args...);
    }
    if (--_invokeDepth == 0) std::erase_if(_entries, [](const Entry& e) { return !e.alive; });
  }

 private:
  struct Entry {
    Id id;
    const void* key;
    Callback callback;
    bool alive = true;
  };

  template <class Pred>
  void Remove(Pred pred) {
    for (auto& entry : _entries) {
      if (pred(entry)) entry.alive = false;
    }
    if (_invokeDepth == 0) std::erase_if(_entries, [](const Entry& e) { return !e.alive; });
  }

  std::vector<Entry> _entries;
  Id _nextId = 1;
  int _invokeDepth = 0;
};

}  // namespace engine
