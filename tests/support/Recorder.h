#pragma once
// A component that writes every lifecycle hook it receives into a shared journal, so a test can
// compare the order of hooks across objects with one expectation.

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace test {

using Journal = std::vector<std::string>;

class Recorder : public engine::Component {
 public:
  Recorder(Journal& journal, std::string tag) : _journal(journal), _tag(std::move(tag)) {}

  bool recordFrames = false;  // also Update/LateUpdate/FixedUpdate
  std::string seenInAwake;    // filled by Awake from `peer` to prove construction order
  Recorder* peer = nullptr;

 protected:
  void Awake() override {
    if (peer) seenInAwake = peer->_tag;
    Write("Awake");
  }
  void OnEnable() override { Write("OnEnable"); }
  void Start() override { Write("Start"); }
  void FixedUpdate() override {
    if (recordFrames) Write("FixedUpdate");
  }
  void Update() override {
    if (recordFrames) Write("Update");
  }
  void LateUpdate() override {
    if (recordFrames) Write("LateUpdate");
  }
  void OnDisable() override { Write("OnDisable"); }
  void OnDestroy() override { Write("OnDestroy"); }

 private:
  void Write(const char* hook) { _journal.push_back(_tag + "." + hook); }

  Journal& _journal;
  std::string _tag;
};

}  // namespace test
