// glimo_sounds [--assets DIR]: synthesises the game's sounds and writes them
// under the assets folder.
#include "asset_files/write_asset_files.h"
#include "sounds/game_sound_files.h"

int main(int argc, char** argv) {
  return glimo::asset_files::WriteAssetFiles(argc, argv, GLIMO_ASSETS_ROOT, "glimo_sounds",
                                             glimo::sounds::GameSoundFiles);
}
