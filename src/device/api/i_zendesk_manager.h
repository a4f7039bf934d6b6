#pragma once

#include <functional>
#include <optional>
#include <string>

#include "device/api/user_credentials.h"
#include "engine/async/task.h"

namespace Calmorren::Zendesk {

// The support desk: its help centre and ticket form, with the stored user
// credentials and the invisible ticket fields.
class IZendeskManager {
 public:
  virtual ~IZendeskManager() = default;
  [[nodiscard]] virtual bool IsOpened() const = 0;
  [[nodiscard]] virtual const std::optional<Zendesk::UserCredentials>& UserCredentials() const = 0;
  // Saves the record at once; none deletes the stored file.
  virtual void SetUserCredentials(std::optional<Zendesk::UserCredentials> credentials) = 0;
  virtual engine::Task<> OpenSupportTicket() = 0;
  virtual engine::Task<> OpenHelpCenter() = 0;
  // Names must be unique and differ from the built-in fields.
  virtual void AddCustomField(std::string fieldName, std::function<std::string()> fieldGetter) = 0;
  virtual void DeleteUserInfo() = 0;
};

// What the support desk reports to analytics.
class IZendeskAnalytics {
 public:
  virtual ~IZendeskAnalytics() = default;
  virtual void SendScreenInteractionEvent(const std::optional<std::string>& source, const std::string& screenName,
                                          const std::string& screenElement) = 0;
};

}  // namespace Calmorren::Zendesk
