/*
 * Builds ready-made controls for the component tests: each is an object with a VisualObject
 * holding the same three state groups, plus a Button or Toggle whose sequences fade to those
 * states. The fades pick their targets by state name, so the names in ControlGroups and in the
 * sequences must agree. A toggle comes back initialised, while a button leaves that step to the
 * test or its container.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/ui/pointer_event_data.h"
#include "sembrolith_fixture.h"
#include "ui/sembrolith/button.h"
#include "ui/sembrolith/toggle.h"

namespace CalMorren::Sembrolith::testing {

// Groups "press" (idle, pressed), "look" (enabled, disabled) and, for
// toggles, "mark" (off, on).
inline std::vector<Group> ControlGroups() {
  std::vector<Group> groups;
  groups.emplace_back(false, std::vector<State>{MakeState("idle", MoveClip("Idle", 0, 0, 0)),
                                                MakeState("pressed", MoveClip("Pressed", 0, 10, 10))});
  groups.emplace_back(false, std::vector<State>{MakeState("enabled", nullptr), MakeState("disabled", nullptr)});
  groups.emplace_back(false, std::vector<State>{MakeState("unmarked", nullptr), MakeState("marked", nullptr)});
  return groups;
}

// Fits any control with these four sequences. Each fade lasts 0.1 s, which is two ticks at the
// default step of Ticks.
template <class Control>
void AuthorPressAndLook(Control& control) {
  control.up = Sequence({Fade("idle", 0.1f)});
  control.down = Sequence({Fade("pressed", 0.1f)});
  control.interactive() = Sequence({Fade("enabled", 0.1f)});
  control.noninteractive() = Sequence({Fade("disabled", 0.1f)});
}

class ComponentsTest : public SembrolithFixture {
 protected:
  UI::Components::Button& MakeButton(const std::string& name, engine::Transform* parent = nullptr) {
    engine::GameObject* object = engine::GameObject::Create(name, parent);
    object->AddComponent<VisualObject>(ControlGroups());
    auto& button = object->AddComponent<UI::Components::Button>();
    AuthorPressAndLook(button);
    return button;
  }
  UI::Components::Toggle& MakeToggle(const std::string& name = "Toggle", engine::Transform* parent = nullptr) {
    engine::GameObject* object = engine::GameObject::Create(name, parent);
    object->AddComponent<VisualObject>(ControlGroups());
    auto& toggle = object->AddComponent<UI::Components::Toggle>();
    AuthorPressAndLook(toggle);
    // The mark sequences are authored here because only a toggle has them, and they are in place
    // before Initialize runs.
    toggle.on = Sequence({Fade("marked", 0.1f)});
    toggle.off = Sequence({Fade("unmarked", 0.1f)});
    toggle.Initialize();
    return toggle;
  }
  static void Ticks(UI::Components::VisualComponent& component, int count, float delta = 0.05f) {
    for (int i = 0; i < count; ++i) component.Tick(delta);
  }

  engine::PointerEventData pointer_;
};

}  // namespace CalMorren::Sembrolith::testing
