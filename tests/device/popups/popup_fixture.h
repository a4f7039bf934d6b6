/*
 * Gives the popup tests a config parser and a popup whose end the test controls: Show records its
 * source and returns a task that stays open until the test settles the pending member.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "device/popups/popup.h"
#include "device/popups/popup_manager.h"
#include "engine/async/completion_source.h"
#include "foundation/json_serializer.h"
#include "foundation/logger_factory.h"
#include "foundation/memory_data_sources.h"
#include "foundation/persistent_data_source.h"

namespace Calmorren::Popups::testing {

inline PopupTriggerConfig ConfigFrom(const std::string& json) {
  // The result is dereferenced unchecked, so the text must parse to a config.
  return *Serialization::JsonSerializer().FromText<PopupTriggerConfig>(json);
}

// A popup that finishes when the test says so.
class ScriptedPopup : public Popup {
 public:
  ScriptedPopup(std::string name, std::shared_ptr<Data::IDataSource<PopupTriggerConfig>> config,
                Logging::ILoggerFactory& loggers)
      : Popup(std::move(config)),
        name_(std::move(name)),
        logger_(loggers.GetLogger(Logging::Tags{"KVRSDK", "Popups"})) {}

  [[nodiscard]] std::string Name() const override { return name_; }
  engine::Task<> Show(std::string source) override {
    shown.push_back(source);
    // A new source for each call, so a result set before this show does not complete it, and the
    // test can settle just the latest show.
    pending = engine::TaskCompletionSource<>();
    return pending.GetTask();
  }

  std::vector<std::string> shown;
  engine::TaskCompletionSource<> pending;

 protected:
  [[nodiscard]] const Logging::ILogger<>& Logger() const override { return *logger_; }

 private:
  std::string name_;
  std::shared_ptr<Logging::ILogger<>> logger_;
};

}  // namespace Calmorren::Popups::testing
