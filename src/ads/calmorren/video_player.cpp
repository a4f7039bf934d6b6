/*
 * Shows one video view at a time and turns its events into banner switching, link opening and the
 * callbacks given to Play. Play loads the template on first use, closes any earlier view, creates
 * a new one, and subscribes to its events before starting it, so an event raised during the start
 * is heard. Closing and errors both restore the banner and remove the view before calling back,
 * while a click leaves the view open.
 */
#include "ads/calmorren/video_player.h"

#include <stdexcept>

#include "ads/providers/ads_facade.h"
#include "engine/assets/prefab.h"
#include "engine/assets/resources.h"
#include "engine/runtime/application.h"
#include "engine/runtime/game_object.h"
#include "engine/runtime/log.h"

namespace ads {

VideoPlayer::VideoPlayer(IAdsFacade& adManager) : adManager_(adManager) {}

VideoPlayer::~VideoPlayer() { CloseView(); }

void VideoPlayer::Play(const std::string& videoUrl, std::string redirectUrl, float closeDelay,
                       std::function<void()> onClickedCallback, std::function<void(bool)> onClosedCallback,
                       std::function<void(const std::string&)> onErrorCallback) {
  redirectUrl_ = std::move(redirectUrl);
  onClickedCallback_ = std::move(onClickedCallback);
  onClosedCallback_ = std::move(onClosedCallback);
  onErrorCallback_ = std::move(onErrorCallback);
  if (!template_) template_ = engine::Resources::Load<engine::Prefab>(kTemplateName);
  if (!template_) throw std::runtime_error(std::string("[KVRSDK][Ads][Calmorren] Cannot load ") + kTemplateName);
  // One view at a time: a show never leaves one behind.
  CloseView();
  engine::GameObject* view = template_->Instantiate();
  VideoCanvas* canvas = view != nullptr ? view->GetComponent<VideoCanvas>() : nullptr;
  if (canvas == nullptr) {
    if (view != nullptr) engine::Object::Destroy(view);
    throw std::runtime_error(std::string("[KVRSDK][Ads][Calmorren] No video canvas in ") + kTemplateName);
  }
  view->SetActive(false);
  videoCanvas_ = canvas;
  viewEvents_.push_back(canvas->Played.Subscribe([this] { OnPlayed(); }));
  viewEvents_.push_back(canvas->Closed.Subscribe([this] { OnClosed(); }));
  viewEvents_.push_back(canvas->Clicked.Subscribe([this] { OnClicked(); }));
  viewEvents_.push_back(canvas->Errored.Subscribe([this](const std::string& message) { OnErrored(message); }));
  canvas->Play(videoUrl, closeDelay);
}

void VideoPlayer::OnPlayed() { adManager_.SuppressBanner(); }

void VideoPlayer::OnClosed() {
  adManager_.UnsuppressBanner();
  // The view goes before the callback runs: a callback may call Play again, and closing afterwards
  // would tear down the new view.
  CloseView();
  // Called through a local copy, since a Play from inside the callback replaces the member and
  // would destroy the function while it runs.
  if (const auto callback = onClosedCallback_) callback(true);
}

void VideoPlayer::OnClicked() {
  // A creative without a link counts its click but opens nothing.
  if (!redirectUrl_.empty()) {
    try {
      engine::Application::OpenURL(redirectUrl_);
    } catch (const std::exception& error) {
      engine::Log::Exception(error);
    }
  }
  if (const auto callback = onClickedCallback_) callback();
}

void VideoPlayer::OnErrored(const std::string& message) {
  adManager_.UnsuppressBanner();
  CloseView();
  if (const auto callback = onErrorCallback_) callback(message);
}

void VideoPlayer::CloseView() {
  // Unsubscribing first keeps anything the view raises while closing from reaching the handlers,
  // so neither the destructor nor a new Play triggers a callback of the old show.
  viewEvents_.clear();
  if (VideoCanvas* canvas = videoCanvas_.get()) canvas->Close();
  videoCanvas_.reset();
}

}  // namespace ads
