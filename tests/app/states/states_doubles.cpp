/*
 * Gives the fakes their behaviour: a method journals its name first, then waits a frame or some
 * time, as real work would. Callers therefore see a task that is still running, and a test can
 * check what happened before and after it ended. The ad calls return their result at once and
 * deliver the outcome later through the task inside it.
 */
#include "states_doubles.h"

#include <stdexcept>

#include "engine/async/awaitables.h"

namespace app::testing {
namespace {

// The frame in between keeps the outcome from being known when the show call returns, so callers
// have to await it.
engine::Task<bool> Later(bool value) {
  co_await engine::NextFrame();
  co_return value;
}

// Throws after the wait, so the error surfaces where the task is awaited and not in the call that
// showed the ad.
engine::Task<bool> FailLater() {
  co_await engine::NextFrame();
  throw std::runtime_error("no ad network answered");
}

}  // namespace

// The line is taken by value and moved into the journal before the wait; the length of the wait
// comes from the fake's own frame count.
engine::Task<> FakeMenuPresenter::Step(std::string line) {
  Note(std::move(line));
  co_await engine::DelayFrames(frames);
}

engine::Task<> FakeBottomBar::Enter() {
  Note("BottomBar.Enter");
  co_await engine::NextFrame();
}

engine::Task<> FakeBottomBar::Exit() {
  Note("BottomBar.Exit");
  co_await engine::NextFrame();
}

engine::Task<> FakeLivesInventoryPresenter::Enter() {
  Note("LivesInventory.Enter");
  co_await engine::NextFrame();
}

engine::Task<> FakeLivesInventoryPresenter::Exit() {
  Note("LivesInventory.Exit");
  co_await engine::NextFrame();
}

engine::Task<> FakeTransitionService::OpenTransitionScreen() {
  Note("Transition.Open");
  // Set before the half second passes, so the screen counts as open while it is still opening.
  open = true;
  co_await engine::Delay(0.5);
}

engine::Task<> FakeTransitionService::OpenSplashToMenuTransitionScreen() {
  Note("Transition.OpenSplash");
  open = true;
  co_await engine::Delay(0.5);
}

engine::Task<> FakeTransitionService::CloseTransitionScreen() {
  Note("Transition.Close");
  co_await engine::NextFrame();
  // Cleared after the wait: during the closing frame the screen still counts as open, although the
  // journal already has its line.
  open = false;
}

engine::Task<> FakeSceneLoader::LoadSceneAsync(const std::string& sceneName, LoadSceneMode mode) {
  // A single load is marked, as in "LoadScene Menu single"; any other mode leaves just the name.
  Note("LoadScene " + sceneName + (mode == LoadSceneMode::Single ? " single" : ""));
  co_await engine::NextFrame();
}

ads::AdShowResult FakeAdManager::ShowRewardedVideo(const ads::RewardedVideoPlacement& placement) {
  Note("ShowRewardedVideo " + placement.Name);
  // Being shown and the later outcome are set separately, so a test can have an ad that was shown
  // but gave no reward.
  return {wasShown, Later(outcome)};
}

ads::AdShowResult FakeAdManager::ShowInterstitial(const ads::InterstitialPlacement& placement) {
  Note("ShowInterstitial " + placement.Name);
  // The failure replaces the outcome but not the shown flag, so an ad can be reported as shown and
  // still fail a frame later.
  return {wasShown, interstitialFails ? FailLater() : Later(outcome)};
}

}  // namespace app::testing
