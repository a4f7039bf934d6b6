/*
 * Runs the start-up sequence behind the loading screen. Load fetches the screen and keeps it alive
 * across the scene change; Enter opens it, starts the progress loop beside itself, then awaits the
 * configuration window, the popups and the sign-in in turn before Route fires one trigger. Exit
 * opens the transition screen before it destroys the loading screen. The steps share introScreen_,
 * and the progress loop runs only while it is set.
 */
#include "app/states/intro_state.h"

#include "engine/runtime/game_object.h"

#include <exception>

#include "engine/async/awaitables.h"
#include "engine/runtime/log.h"
#include "ui/sembrolith/awaitable_extensions.h"

namespace app {
namespace {

// A failed start-up step (thrown when started or while awaited) is logged;
// start-up goes on without it.
template <class Step>
engine::Task<> Tolerate(const char* name, Step step) {
  // The call to step() sits inside the try because it may throw before there is a task to await.
  // Step is taken by value, so the lambda lives in this coroutine's frame until the await ends.
  try {
    co_await step();
  } catch (const std::exception& error) {
    engine::Log::Error(std::string("Intro: ") + name + " failed: " + error.what());
  }
}

}  // namespace

IntroState::IntroState(IAuthenticationService& authenticationService, ads::IAdManager& adManager,
                       ITransitionScreenService& transitionScreenService,
                       const IVersionUpdateService& versionUpdateService, const GameCamera& gameCamera,
                       const level::ITutorialService& tutorialService,
                       flow::AssetSource<IntroScreen>& introScreenHandle, Triggers triggers,
                       std::shared_ptr<Calmorren::RemoteConfig::IRemoteConfigProvider> remoteConfigProvider,
                       const meta::IUserProgression& userProgression, const meta::IUserLivesService& userLivesService,
                       Calmorren::Popups::IPopupManager& popupManager)
    : authenticationService_(authenticationService),
      adManager_(adManager),
      transitionScreenService_(transitionScreenService),
      versionUpdateService_(versionUpdateService),
      gameCamera_(gameCamera),
      tutorialService_(tutorialService),
      introScreenHandle_(introScreenHandle),
      triggers_(triggers),
      userProgression_(userProgression),
      userLivesService_(userLivesService),
      popupManager_(popupManager),
      initialization_(std::move(remoteConfigProvider), TimeOutMilliseconds / 1000.0) {}

engine::Task<> IntroState::Load() {
  IntroScreen* screen = co_await introScreenHandle_.GetInstanceAsync(flow::AssetScope::Singleton);
  introScreen_ = engine::ObjectRef<IntroScreen>(screen);
  screen->UpdateProgress(0);
  screen->SetCamera(gameCamera_.Camera());
  // It opens while the start-up scene is still the active one and must
  // stay up while the intro scene replaces it.
  engine::GameObject::DontDestroyOnLoad(&screen->gameObject());
  co_await AppState::Load();
}

engine::Task<> IntroState::Enter() {
  if (introScreen_) co_await CalMorren::Sembrolith::ScreenExtensions::OpenAsync(*introScreen_, false);
  // Not awaited: the bar moves on its own timer while the lines below wait, so it shows elapsed
  // time and not how far those steps have come.
  UpdateProgressDuringFetch().Forget();
  popupManager_.IncrementAppStartCount();
  co_await initialization_.Wait();
  // A failing popup or sign-in must not keep the player on the loading screen.
  co_await Tolerate("start-up popups", [this] { return popupManager_.ShowPopups("App_Start"); });
  // Whether the player signed in is not used.
  co_await Tolerate("authentication", [this] { return authenticationService_.AuthenticateAsync(); });
  Route();
}

void IntroState::Route() {
  // The order decides: a pending update wins over the rest. With no active tutorial, a player on
  // level 1 who has a life still takes the tutorial trigger, while one with no lives falls through
  // to onComplete.
  if (versionUpdateService_.HasPendingUpdate()) {
    triggers_.versionUpdateTrigger.Fire();
  } else if (tutorialService_.IsTutorialActive() ||
             (userProgression_.CurrentLevelNumber() <= 1 && userLivesService_.CurrentLives() >= 1)) {
    triggers_.tutorialTrigger.Fire();
  } else {
    triggers_.onComplete.Fire();
  }
}

engine::Task<> IntroState::UpdateProgressDuringFetch() {
  // Steps run from 0 to 2900 ms, so the last passes about 0.967 and the label stops at 96%. Exit
  // empties introScreen_, which ends the loop at its next check.
  for (int elapsed = 0; elapsed < TimeOutMilliseconds && introScreen_; elapsed += kProgressStepMilliseconds) {
    introScreen_->UpdateProgress(static_cast<float>(elapsed) / TimeOutMilliseconds);
    co_await engine::Delay(kProgressStepMilliseconds / 1000.0);
  }
}

engine::Task<> IntroState::Exit() {
  co_await transitionScreenService_.OpenSplashToMenuTransitionScreen();
  adManager_.ShowBanner();
  adManager_.HideBanner();
  introScreenHandle_.DestroyInstance(static_cast<IntroScreen*>(nullptr));
  introScreen_ = {};
}

}  // namespace app
