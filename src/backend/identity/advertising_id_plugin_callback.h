/*
 * Turns text messages addressed to a game object into two events, one with the answer's text and
 * one without data.
 */
#pragma once

#include <string>
#include <string_view>

#include "engine/android/unity_messages.h"
#include "engine/runtime/component.h"
#include "engine/runtime/event.h"

namespace Calmorren::AdvertisingId {

// Takes the plug-in's answers, sent by message to "AdvertisingIdPluginCallback".
class AdvertisingIdPluginCallback final : public engine::ComponentBase<AdvertisingIdPluginCallback>,
                                          public engine::android::IMessageReceiver {
 public:
  // The Android plug-in creates the receiving object under this name, so a change here must match
  // the name the messages are sent to.
  static constexpr const char* ObjectName = "AdvertisingIdPluginCallback";

  AdvertisingIdPluginCallback() = default;
  // A copy starts with fresh events; the subscribers of the original are not carried over.
  AdvertisingIdPluginCallback(const AdvertisingIdPluginCallback&) : AdvertisingIdPluginCallback() {}

  engine::Event<const std::string&>& Success() { return success_; }
  engine::Event<>& Error() { return error_; }

  void OnSuccess(const std::string& text) { success_.Raise(text); }
  // The error text is dropped.
  void OnError(const std::string&) { error_.Raise(); }

  bool ReceiveMessage(std::string_view method, const std::string& text) override;

 private:
  engine::Event<const std::string&> success_;
  engine::Event<> error_;
};

}  // namespace Calmorren::AdvertisingId
