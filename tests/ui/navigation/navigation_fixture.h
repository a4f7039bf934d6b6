/*
 * Sets up a navigation stack on a canvas, with fakes for analytics and the native alert, for tests
 * that push and pop screens. The constructor builds the canvas, the stack and the factory and
 * fills the factory with inactive templates; a push in a test then takes the template of its
 * screen type from there. The tests move time through Frames, in steps of 1/60 s, so animations
 * and delays can be counted in frames. The fakes and the key-recording stack keep what they were
 * given in public members that the tests read.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "analytics/api/i_analytics.h"
#include "engine/animation/animation_clip.h"
#include "engine/animation/animator.h"
#include "engine/input/input.h"
#include "engine/runtime/log.h"
#include "engine/runtime/player_loop.h"
#include "engine/runtime/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/ui_test_objects.h"
#include "support/analytics_stub.h"
#include "ui/navigation/navigation_screen.h"
#include "ui/navigation/simple_popup.h"
#include "ui/navigation/ui_screen_factory.h"

namespace CalMorren::UI::testing {

class ScreenA : public engine::ComponentBase<ScreenA, UIScreen<EmptyIntent>> {};
class ScreenB : public engine::ComponentBase<ScreenB, UIScreen<EmptyIntent>> {};
class Overlay : public engine::ComponentBase<Overlay, UIScreen<EmptyIntent>> {
 public:
  // Marks the screen as one that leaves those below it in view, so pushing it does not deactivate
  // them.
  Overlay() { Transparent = true; }
};
class Animated : public engine::ComponentBase<Animated, UIScreen<EmptyIntent>> {};
// A screen whose close animation fails.
class BrokenClose : public engine::ComponentBase<BrokenClose, UIScreen<EmptyIntent>> {
 public:
  // Throws at the call itself instead of returning a failed task, so the caller has to guard the
  // call as well as the await.
  engine::Task<> StartCloseAnimation() override { throw std::runtime_error("close clip missing"); }
};

// Keeps every analytics event sent.
class RecordingAnalytics final : public testing_support::AnalyticsStub {
 public:
  std::vector<Calmorren::Analytics::AnalyticsEvent> events;
  void SendEvent(Calmorren::Analytics::AnalyticsEvent& event) override { events.push_back(event); }
};

class AnalyticsProxy final : public TechArt::ITechArtProxy {
 public:
  RecordingAnalytics analytics;
  [[nodiscard]] Calmorren::Analytics::IAnalytics* Analytics() const override {
    // In a const method the member is const too, but the interface asks for a pointer to a mutable
    // object. The cast is valid as the fixture does not create the proxy as const.
    return const_cast<RecordingAnalytics*>(&analytics);
  }
  [[nodiscard]] ads::IAdManager* AdManager() const override { return nullptr; }
  [[nodiscard]] engine::Subscription SubscribeRemoteConfigUpdated(std::function<void()>) override { return {}; }
  [[nodiscard]] TechArt::DpiOverridesConfig GetDpiOverrides() override { return {}; }
};

// The native alert answering with a set answer; remembers what it showed.
class ScriptedNativePopup final : public Calmorren::NativePopup::INativePopup {
 public:
  bool answer = true;
  struct Shown {
    std::string title, message, yes;
    std::optional<std::string> no;
  };
  std::vector<Shown> shown;
  // The task comes back finished, so a native popup is answered without stepping a frame.
  engine::Task<bool> ShowPopup(std::string title, std::string message, std::string yes,
                               std::optional<std::string> no) override {
    shown.push_back({title, message, yes, no});
    return engine::Task<bool>::FromResult(answer);
  }
};

// Records the input keys taken and released.
class KeyRecordingStack : public engine::ComponentBase<KeyRecordingStack, NavigationScreen> {
 public:
  using ComponentBase::ComponentBase;
  std::vector<std::string> keys;
  // Notes the key before passing it on, and on each call, even when the key is already held.
  void DisableInput(const std::string& key) override {
    keys.push_back("+" + key);
    NavigationScreen::DisableInput(key);
  }
  void EnableInput(const std::string& key) override {
    keys.push_back("-" + key);
    NavigationScreen::EnableInput(key);
  }
};

// A stack on a root canvas, a factory with one template per screen type
// (templates kept inactive outside the canvas) and a popup template.
class NavigationFixture : public ::testing::Test {
 protected:
  static constexpr double kFrame = 1.0 / 60;

  NavigationFixture() {
    loop_.Service<engine::World>();
    engine::RectTransform& root = engine::MakeRect("Canvas");
    root.gameObject().AddComponent<engine::Canvas>();
    raycaster_ = &root.gameObject().AddComponent<engine::GraphicRaycaster>();
    engine::RectTransform& content = engine::MakeRect("Content", &root);
    blocker_ = engine::GameObject::Create("Blocker", &root.transform());
    blocker_->SetActive(false);
    stack_ = &root.gameObject().AddComponent<KeyRecordingStack>(proxy_, [this] { return native_; });
    stack_->Content = &content.transform();
    stack_->UIBlocker = blocker_;

    templates_ = engine::GameObject::Create("Templates");
    // With the parent inactive the templates do not run, while each keeps its own active flag, so
    // a copy placed under Content comes up active.
    templates_->SetActive(false);
    factory_ = &engine::GameObject::Create("Factory")->AddComponent<UIScreenFactory>();
    AddTemplate<ScreenA>("A");
    AddTemplate<ScreenB>("B");
    AddTemplate<Overlay>("Overlay");
    AddTemplate<BrokenClose>("Broken");
    AddTemplate<Animated>("Animated", /*animated=*/true);
    engine::GameObject* popup = MakeTemplate("Popup");
    auto& simple = popup->AddComponent<SimplePopup>();
    simple.title = &engine::MakeRect("Title", &popup->transform()).gameObject().AddComponent<engine::TextLabel>();
    simple.noButton = engine::GameObject::Create("No", &popup->transform());
    factory_->ScreenPrefabs.emplace_back(popup);
  }

  engine::GameObject* MakeTemplate(const std::string& name) {
    return &engine::MakeRect(name, &templates_->transform()).gameObject();
  }

  // Open reaches Idle and Close reaches Off, each after 0.3 s.
  static std::shared_ptr<engine::AnimatorController> ScreenGraph() {
    auto graph = std::make_shared<engine::AnimatorController>();
    const int layer = graph->AddLayer("Base");
    graph->AddState(layer, "Hidden");
    graph->AddState(layer, "Opening", std::make_shared<engine::AnimationClip>("open", 0.3f));
    graph->AddState(layer, kAnimatorStateIdle);
    graph->AddState(layer, kAnimatorStateClose, std::make_shared<engine::AnimationClip>("close", 0.3f));
    graph->AddState(layer, kAnimatorStateOff);
    graph->AddTransition(layer, "Hidden", "Opening", kAnimatorTriggerOpen);
    // No trigger here: the state is left when its clip ends, 0.3 s or 18 frames after the start.
    // The steps into Opening and into the close state wait for their triggers.
    graph->AddTransition(layer, "Opening", kAnimatorStateIdle);
    graph->AddTransition(layer, "", kAnimatorStateClose, kAnimatorTriggerClose);
    graph->AddTransition(layer, kAnimatorStateClose, kAnimatorStateOff);
    return graph;
  }

  template <class TScreen>
  engine::GameObject* AddTemplate(const std::string& name, bool animated = false) {
    engine::GameObject* object = MakeTemplate(name);
    object->AddComponent<TScreen>();
    if (animated) object->AddComponent<engine::Animator>().set_controller(ScreenGraph());
    factory_->ScreenPrefabs.emplace_back(object);
    return object;
  }

  void Frames(int count) { loop_.StepFrames(count, kFrame); }
  // The key is released as well, so that the next call is a new press and not a key still held.
  void PressBack() {
    loop_.Service<engine::Input>().QueueKey(engine::KeyCode::Escape, true);
    Frames(1);
    loop_.Service<engine::Input>().QueueKey(engine::KeyCode::Escape, false);
    Frames(1);
  }

  // Bottom to top. The pointers do not keep the screens alive and dangle once a popped screen is
  // destroyed.
  std::vector<UIScreenWithoutIntent*> Screens() const {
    std::vector<UIScreenWithoutIntent*> screens;
    for (const auto& screen : stack_->Stack()) screens.push_back(screen.get());
    return screens;
  }

  // Declared before loop_, so it is destroyed after it and is still there for what is logged while
  // the loop shuts down.
  engine::LogCapture log_;
  engine::PlayerLoop loop_;
  std::shared_ptr<AnalyticsProxy> proxy_ = std::make_shared<AnalyticsProxy>();
  std::shared_ptr<ScriptedNativePopup> native_ = std::make_shared<ScriptedNativePopup>();
  engine::GraphicRaycaster* raycaster_ = nullptr;
  engine::GameObject* blocker_ = nullptr;
  KeyRecordingStack* stack_ = nullptr;
  engine::GameObject* templates_ = nullptr;
  UIScreenFactory* factory_ = nullptr;
};

}  // namespace CalMorren::UI::testing
