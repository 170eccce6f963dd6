#pragma once
// A component that writes the trigger events its object receives into a shared journal, as
// "<object> enter <other object>" and "<object> exit <other object>".

#include <functional>
#include <string>

#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "tests/support/Recorder.h"

namespace test {

class TriggerJournal : public engine::Component {
 public:
  explicit TriggerJournal(Journal& journal) : _journal(journal) {}

  std::function<void(engine::Collider&)> onEnter;  // runs after the entry is written

 protected:
  void OnTriggerEnter(engine::Collider& other) override {
    Write("enter", other);
    if (onEnter) onEnter(other);
  }
  void OnTriggerExit(engine::Collider& other) override { Write("exit", other); }

 private:
  void Write(const char* what, const engine::Collider& other) {
    _journal.push_back(GetGameObject().Name() + " " + what + " " + other.GetGameObject().Name());
  }

  Journal& _journal;
};

}  // namespace test
