#include "backend/identity/cross_promotion_data_provider.h"

#include "engine/android/android_java_class.h"
#include "foundation/resource_text.h"
#include "platform/android/plug_in_class_names.h"

namespace Calmorren::GameServer {

CrossPromotionDataProvider::CrossPromotionDataProvider(Logging::ILoggerFactory& loggerFactory,
                                                       Serialization::JsonSerializer serializer)
    : _logger(loggerFactory.GetLogger({"KVRSDK", "GameServer"})), _serializer(serializer) {}

std::shared_ptr<ICrossPromotionDataProvider> CrossPromotionDataProvider::Create(
    Logging::ILoggerFactory& loggerFactory, Serialization::JsonSerializer serializer) {
  return std::make_shared<AndroidCrossPromotionDataProvider>(loggerFactory, serializer);
}

const std::vector<CrossPromotionAppInfo>& CrossPromotionDataProvider::Apps() {
  if (_apps) return *_apps;
  const std::optional<std::string> text = Data::LoadResourceText(ResourceName);
  if (!text || text->empty()) return _apps.emplace();
  return _apps.emplace(
      _serializer.FromText<std::vector<CrossPromotionAppInfo>>(*text).value_or(std::vector<CrossPromotionAppInfo>{}));
}

std::vector<CrossPromotionAppInfo> CrossPromotionDataProvider::GetApps() { return Apps(); }

std::vector<std::string> CrossPromotionDataProvider::GetInstalledApps() {
  const std::vector<CrossPromotionAppInfo>& apps = Apps();
  std::vector<std::string> installed;
  installed.reserve(apps.size());
  for (const auto& app : apps) {
    const std::string bundleId = app.BundleId.value_or("");
    const std::string scheme = app.UrlScheme.value_or("");
    const bool isInstalled = IsInstalled(bundleId, scheme + "://");
    if (isInstalled) installed.push_back(bundleId);
    if (auto* verbose = _logger->Verbose())
      verbose->Log(bundleId + " (" + scheme + ") is installed: " + (isInstalled ? "True" : "False"));
  }
  return installed;
}

bool AndroidCrossPromotionDataProvider::IsInstalled(const std::string& bundleId, const std::string&) {
  return engine::android::AndroidJavaClass(platform::android::kCrossPromotionClass).CallStatic<bool>("check", bundleId);
}

}  // namespace Calmorren::GameServer
