/*
 * Gives creative tests a facade with the delivery installers, the JSON that the loopback server
 * replies with, and ways to wait for results. A test builds its reply with CreativeJson and
 * InitWith, starts the facade through MakeWithCreatives, then pumps until enough creatives are
 * there. MakeWithCreatives has to come first, since module_ is null until it has run and the
 * pumping reads it.
 */
#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/runtime/game_object.h"
#include "liveops/core/live_ops_fixture.h"
#include "liveops/creatives/creative_installers.h"
#include "liveops/creatives/creative_module.h"

namespace Calmorren::LiveOps::testing {

// A facade with the creative modules installed, over the loopback server's
// creative files.
class CreativesTest : public LiveOpsTest {
 protected:
  std::unique_ptr<LiveOps> MakeWithCreatives() {
    auto options = Options();
    options.installers = CreativeDeliveryInstallers();
    auto liveOps = Make(std::move(options));
    module_ = liveOps->Locator().GetService<ICreativeModule>();
    // Subscribes once the facade is built, so receivedIds_ lists creatives in the order they are
    // announced from here on.
    received_ =
        module_->CreativeReceived().Subscribe([this](Creative& creative) { receivedIds_.push_back(creative.Id()); });
    return liveOps;
  }

  std::string FileUrl(const std::string& name) const { return backend_.Url(std::string("/liveops/files/") + name); }
  static std::string FilePath(const std::string& name) { return std::string("/liveops/files/") + name; }
  // The texture of the creative's "picture" entry.
  static std::shared_ptr<engine::Texture2D> PictureOf(const Creative& creative) {
    // Neither the lookup nor the cast is checked, so the creative must have a picture entry under
    // this exact name.
    return LayoutAs<PictureLayoutValue>(creative.Model().FindLayout("picture").get())->Value().PictureTexture;
  }

  // A creative of the authored bundle with one picture entry per URL.
  nlohmann::json CreativeJson(int id, const std::vector<std::string>& pictureUrls = {},
                              const std::string& bundleUrl = "") const {
    nlohmann::json layout = nlohmann::json::array();
    layout.push_back(
        {{"type", "text"}, {"internal_name", "title"}, {"value", {{"text", "Offer " + std::to_string(id)}}}});
    for (const auto& url : pictureUrls)
      layout.push_back({{"type", "picture"}, {"internal_name", "picture"}, {"value", {{"url", url}}}});
    // An empty bundleUrl means the authored bundle. The manifest address stays the authored one
    // even when the bundle is replaced, so a test can break the bundle alone.
    return {{"id", id},
            {"instance_id", "instance-" + std::to_string(id)},
            {"internal_name", "win_offer"},
            {"type", "offer"},
            {"file",
             {{"asset_bundle",
               {{"manifest_url", FileUrl("win_offer.manifest")},
                {"url", bundleUrl.empty() ? FileUrl("win_offer.bundle") : bundleUrl}}}}},
            {"layout", layout}};
  }
  static std::string InitWith(const std::vector<nlohmann::json>& creatives) {
    nlohmann::json reply{{"catalog", nullptr}};
    reply["creatives"] = creatives;
    return reply.dump();
  }
  bool PumpUntilReceived(std::size_t count) {
    // Waits on what the module holds, not on receivedIds_, and accepts more than count, so a test
    // that needs an exact number must check it afterwards.
    return Pump([&] { return module_->Creatives().size() >= count; }, 0.1);
  }
  std::filesystem::path PicturesFolder() const { return folder_.path() / "LiveOps" / "Pictures"; }
  std::size_t FilesIn(const std::filesystem::path& folder) const {
    std::size_t files = 0;
    std::error_code error;
    // With the error code, a folder that does not exist yields no entries instead of throwing, so
    // the count is 0. Subfolders are neither entered nor counted.
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) files += entry.is_regular_file();
    return files;
  }

  std::shared_ptr<ICreativeModule> module_;
  engine::Subscription received_;
  std::vector<std::int32_t> receivedIds_;
};

}  // namespace Calmorren::LiveOps::testing
