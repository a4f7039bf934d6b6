#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

#include "foundation/logger.h"
#include "foundation/type_name.h"

namespace Calmorren::Logging {

using Tags = std::vector<std::string_view>;

class ILoggerFactory {
 public:
  virtual ~ILoggerFactory() = default;

  virtual LoggerSettings& Settings() = 0;
  [[deprecated("This method is obsolete. Use GetLogger() instead.")]] virtual std::shared_ptr<ILogger<>>
  GetDefaultLogger() = 0;
  virtual std::shared_ptr<ILogger<>> GetLogger(const Tags& tags) = 0;

  // Prefix "[tag]...<ShortTypeName> ". Loggers of different types never
  // share an entry, even when their short names and tags are the same.
  template <class T>
  std::shared_ptr<ILogger<T>> GetLogger(const Tags& tags) {
    auto logger = GetTypedLogger(tags, typeid(T), ShortTypeName<T>(), [](LoggerSettings& settings, std::string prefix) {
      return std::shared_ptr<ILogger<>>(std::make_shared<UnityLogger<T>>(settings, std::move(prefix)));
    });
    // Made by the factory above for exactly this type.
    return std::dynamic_pointer_cast<ILogger<T>>(logger);
  }

 protected:
  using MakeTyped = std::function<std::shared_ptr<ILogger<>>(LoggerSettings&, std::string prefix)>;
  virtual std::shared_ptr<ILogger<>> GetTypedLogger(const Tags& tags, std::type_index type, std::string_view type_name,
                                                    const MakeTyped& make) = 0;
};

// Hands out one logger per prefix (and per type for typed loggers), kept
// for the process.
class LoggerFactory final : public ILoggerFactory {
 public:
  LoggerFactory() = default;

  static ILoggerFactory& Default();

  // "[KVRSDK][Http] "; with a type name "[KVRSDK][Http]<Type> "; blank tags
  // are skipped; nothing usable gives "".
  static std::string CreateFullPrefix(const Tags& tags, std::optional<std::string_view> type_name);

  LoggerSettings& Settings() override { return settings_; }
  std::shared_ptr<ILogger<>> GetDefaultLogger() override;
  std::shared_ptr<ILogger<>> GetLogger(const Tags& tags) override;
  using ILoggerFactory::GetLogger;

 protected:
  std::shared_ptr<ILogger<>> GetTypedLogger(const Tags& tags, std::type_index type, std::string_view type_name,
                                            const MakeTyped& make) override;

 private:
  LoggerSettings settings_;
  std::map<std::string, std::shared_ptr<ILogger<>>, std::less<>> loggers_;
  std::map<std::pair<std::type_index, std::string>, std::shared_ptr<ILogger<>>> typed_loggers_;
  std::shared_ptr<ILogger<>> default_logger_;
};

// The static facade over one logger (the default factory's default logger
// unless replaced).
class Log {
 public:
  static ILogger<>& Logger();
  static void SetLogger(std::shared_ptr<ILogger<>> logger);

  static void Error(std::string_view message);
  static void Warning(std::string_view message);
  static void Info(std::string_view message);
  static void Verbose(std::string_view message);
};

}  // namespace Calmorren::Logging
