#pragma once

#include <functional>
#include <string>

#include "engine/async/task.h"

namespace app {

// The support desk as the game's screens use it.
class IZendeskService {
 public:
  virtual ~IZendeskService() = default;
  virtual engine::Task<> OpenSupportTicket() = 0;
  virtual engine::Task<> OpenHelpCenter() = 0;
  virtual void AddCustomField(std::string fieldName, std::function<std::string()> fieldGetter) = 0;
  virtual void DeleteUserInfo() = 0;
};

}  // namespace app
