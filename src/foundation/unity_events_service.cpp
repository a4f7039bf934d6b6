/*
 * Relays the listener component's events into the service's own, and derives the once-a-second
 * event from the frame updates. Nothing is relayed until Initialize has found or created the
 * listener and stored the subscriptions.
 */
#include "foundation/unity_events_service.h"

#include "engine/runtime/game_object.h"

namespace foundation {

void UnityEventsService::CreateUnityEventsListener() {
  if (auto* found = engine::GameObject::FindFirstObjectByType<UnityEventsListener>()) {
    listener_ = engine::ObjectRef<UnityEventsListener>(found);
    return;
  }
  engine::GameObject* object = engine::GameObject::Create("UnityEventsListener");
  listener_ = engine::ObjectRef<UnityEventsListener>(&object->AddComponent<UnityEventsListener>());
  engine::GameObject::DontDestroyOnLoad(object);
}

void UnityEventsService::Initialize() {
  CreateUnityEventsListener();
  UnityEventsListener& listener = *listener_;
  pause_ =
      listener.OnApplicationPauseChanged.Subscribe([this](bool paused) { application_paused_changed_.Raise(paused); });
  back_ = listener.OnApplicationBackButtonPressed.Subscribe([this] { application_pause_button_pressed_.Raise(); });
  focus_ =
      listener.OnApplicationFocusChanged.Subscribe([this](bool focused) { application_focus_changed_.Raise(focused); });
  tick_ = listener.OnUpdate.Subscribe([this] { Tick(); });
}

void UnityEventsService::Dispose() {
  // The subscribed lambdas capture this, so they must be gone before the service is; the
  // destructor calls Dispose for that reason.
  pause_.Reset();
  back_.Reset();
  focus_.Reset();
  tick_.Reset();
  listener_ = {};
  each_frame_.Clear();
  each_second_.Clear();
}

void UnityEventsService::Tick() {
  each_frame_.Raise();
  if (utc_now_() - last_timed_tick_time_ < each_second_time_delta_) return;
  // Timing restarts from now instead of advancing by one second, so a 3.5 s stall raises one
  // event, not three.
  last_timed_tick_time_ = utc_now_();
  each_second_.Raise();
}

}  // namespace foundation
