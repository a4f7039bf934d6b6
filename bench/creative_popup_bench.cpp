// A frame of a shown live-ops popup drawn by the software renderer at half
// the reference size: the loopback server's piggy bank, a quarter full so
// its break button is locked, and its coin road of three packs.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/assets/asset_bundle.h"
#include "engine/prefs/atomic_file.h"
#include "engine/render/render_system.h"
#include "engine/render/software_render_backend.h"
#include "engine/runtime/game_object.h"
#include "engine/runtime/player_loop.h"
#include "engine/runtime/world.h"
#include "liveops/core/live_ops_process_delegate.h"
#include "liveops/core/live_ops_time.h"
#include "liveops/creatives/creative_model.h"
#include "liveops/creatives/live_ops_popup_component.h"
#include "liveops/piggy/piggy_bank_model_compilers.h"

namespace {

using Calmorren::LiveOps::CreativeModel;
using Calmorren::Serialization::Json;

constexpr double kFrame = 1.0 / 60;

// The path starts from the source directory fixed at build time, so the benchmark does not depend
// on the working directory. It serves the JSON records and the binary bundles alike.
std::string Served(const std::string& name) {
  return engine::ReadWholeFile(std::filesystem::path(GLIMO_SOURCE_DIR) / "tools/backend/liveops" / name);
}

// The served record with the server's address written in; the ends of
// timers are left out, as no popup here has one.
Json ServedJson(const std::string& name) {
  std::string text = Served(name);
  // The 9 is the length of "${server}". The search goes on from the place just replaced, and it
  // ends because the new text does not contain the placeholder.
  for (std::size_t at = text.find("${server}"); at != std::string::npos; at = text.find("${server}", at))
    text.replace(at, 9, "http://127.0.0.1");
  return Json::parse(text);
}

std::shared_ptr<CreativeModel> PiggyBank() {
  const Json served = ServedJson("piggy_bank.json").at("piggy_bank");
  Calmorren::LiveOps::PiggyBankModel bank;
  Calmorren::Serialization::FromJson(served, bank);
  Calmorren::LiveOps::PiggyBankCreativeModels models{bank, CreativeModel::Read(served.at("icon")),
                                                     CreativeModel::Read(served.at("piggy"))};
  // The compiler works on `models` in place, so it has to run before the popup's model is taken
  // out of it.
  Calmorren::LiveOps::LiveOpsPiggyBankModelCompiler().CompilePiggyBankModel(models);
  return models.PiggyCreativeModel;
}

// The coin road is the second entry of the served array, so reordering that file would change
// which popup is measured.
std::shared_ptr<CreativeModel> CoinRoad() { return CreativeModel::Read(ServedJson("init_creatives.json").at(1)); }

// One popup shown and past its opening.
class ShownPopup {
 public:
  // The services, the backend and the component types are set up before the template is
  // instantiated. A missing template or component ends the constructor early with `popup` still
  // null, which RunFrames() checks for.
  ShownPopup(const std::string& bundle, const std::shared_ptr<CreativeModel>& model) : model_(model) {
    loop.Service<engine::World>();
    render_ = engine::SoftwareRenderBackend::Create(540, 960);
    auto& render = loop.Service<engine::RenderSystem>();
    // The size is taken from the backend, so the layout and the 540 by 960 pixel target cannot
    // differ.
    render.set_screen_size(render_->size());
    render.set_backend(render_.get());
    Calmorren::LiveOps::RegisterLiveOpsPopupComponentTypes();
    const auto file = engine::AssetBundle::Open(Served("files/" + bundle + ".bundle"));
    // The template is looked up by the model's internal name and not by the bundle's file name, so
    // the served record and the bundle have to agree on it.
    const auto popupTemplate = file->LoadTemplate(model->InternalName);
    if (!popupTemplate) return;
    popup = popupTemplate->Instantiate()->GetComponent<Calmorren::LiveOps::LiveOpsPopupComponent>();
    if (!popup) return;
    auto& loggers = Calmorren::Logging::LoggerFactory::Default();
    popup->Show(*model_, {nullptr, std::make_shared<Calmorren::LiveOps::LiveOpsProcessDelegate>(loggers),
                          std::make_shared<Calmorren::LiveOps::LiveOpsTime>(), &loggers});
    // Half a second of game time passes here, which keeps the opening out of the measured frames.
    loop.StepFrames(30, kFrame);
  }

  engine::PlayerLoop loop;
  // A plain pointer into the game objects of `loop`, valid while that loop lives; null means the
  // popup did not open.
  Calmorren::LiveOps::LiveOpsPopupComponent* popup = nullptr;

 private:
  std::shared_ptr<CreativeModel> model_;
  std::unique_ptr<engine::SoftwareRenderBackend> render_;
};

void RunFrames(benchmark::State& state, ShownPopup& shown) {
  // The check comes before the measuring loop, so a popup that failed to open is reported as an
  // error and not as a very cheap frame.
  if (shown.popup == nullptr) {
    state.SkipWithError("the popup did not open");
    return;
  }
  for (auto _ : state) shown.loop.StepFrame(kFrame);
}

void BM_PiggyBankPopupFrame(benchmark::State& state) {
  ShownPopup shown("piggy_bank", PiggyBank());
  RunFrames(state, shown);
}
BENCHMARK(BM_PiggyBankPopupFrame)->Unit(benchmark::kMicrosecond);

void BM_CoinRoadPopupFrame(benchmark::State& state) {
  ShownPopup shown("sequential_offer", CoinRoad());
  RunFrames(state, shown);
}
BENCHMARK(BM_CoinRoadPopupFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
