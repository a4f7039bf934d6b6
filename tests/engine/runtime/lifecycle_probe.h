#pragma once

#include <string>
#include <vector>

#include "engine/runtime/game_object.h"

namespace engine::testing {

// Writes "tag:Hook" into a shared journal for every hook the world calls.
class LifecycleProbe : public ComponentBase<LifecycleProbe> {
 public:
  LifecycleProbe(std::vector<std::string>* journal, std::string tag) : journal_(journal), tag_(std::move(tag)) {}

  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void Update() override { Note("Update"); }
  void LateUpdate() override { Note("LateUpdate"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }
  void OnApplicationPause(bool paused) override { Note(paused ? "Pause(true)" : "Pause(false)"); }
  void OnApplicationFocus(bool focused) override { Note(focused ? "Focus(true)" : "Focus(false)"); }
  void OnTransformChildrenChanged() override { Note("ChildrenChanged"); }

  const std::string& tag() const { return tag_; }

 private:
  void Note(const char* hook) { journal_->push_back(tag_ + ":" + hook); }

  std::vector<std::string>* journal_;
  std::string tag_;
};

}  // namespace engine::testing
