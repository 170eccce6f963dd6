#pragma once
// The running level's controllers and configuration, found by type. The level's session
// registers what it wires together when it wakes; each entry reads as empty once the object
// that registered it is gone. Fighters, obstacles and screens of every layer reach them here
// without knowing the session; outside a level every lookup is null.

#include <typeindex>
#include <unordered_map>

#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"

namespace game {

class LevelServices {
 public:
  template <class T>
  static T* Find() {
    const auto found = Entries().find(std::type_index(typeid(T)));
    if (found == Entries().end() || !found->second.owner) return nullptr;
    return static_cast<T*>(found->second.service);
  }

  // Registers `service` (none: forgets the type) for as long as `owner` lives.
  template <class T>
  static void Register(T* service, engine::Object& owner) {
    Entries()[std::type_index(typeid(T))] = Entry{const_cast<void*>(static_cast<const void*>(service)),
                                                  engine::Ref<engine::Object>(&owner)};
  }

 private:
  struct Entry {
    void* service = nullptr;
    engine::Ref<engine::Object> owner;
  };
  static std::unordered_map<std::type_index, Entry>& Entries() {
    static std::unordered_map<std::type_index, Entry> entries;
    return entries;
  }
};

}  // namespace game
