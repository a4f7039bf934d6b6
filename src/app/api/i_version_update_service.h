#pragma once

#include <string>

namespace app {

enum class VersionUpdateType { None = 0, Soft = 1, Force = 2 };

struct VersionUpdateData {
  VersionUpdateData(VersionUpdateType type, std::string url) : Type(type), Url(std::move(url)) {}
  VersionUpdateType Type;
  // The store page of the application.
  std::string Url;
};

// Whether the game server asked for a newer version at start-up.
class IVersionUpdateService {
 public:
  virtual ~IVersionUpdateService() = default;
  [[nodiscard]] virtual bool HasPendingUpdate() const = 0;
  [[nodiscard]] virtual VersionUpdateData UpdateData() const = 0;
};

}  // namespace app
