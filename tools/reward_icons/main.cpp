// glimo_reward_icons [--assets DIR]: draws the reward icons in the lobby's
// look and writes them, their collection and their catalog under the
// assets folder.
#include <stdexcept>

#include "asset_files/write_asset_files.h"
#include "engine/runtime/player_loop.h"
#include "reward_icons/reward_icon_files.h"

int main(int argc, char** argv) {
  return glimo::asset_files::WriteAssetFiles(argc, argv, GLIMO_ASSETS_ROOT, "glimo_reward_icons", [] {
    engine::PlayerLoop loop;
    const auto style = meta::widgets::LobbyStyle::Load();
    if (!style) throw std::runtime_error("the lobby style cannot be read");
    return glimo::reward_icons::RewardIconFiles(*style);
  });
}
