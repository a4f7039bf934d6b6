#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/async/awaitables.h"
#include "engine/async/task.h"
#include "engine/di/disposable.h"
#include "engine/runtime/cancellation.h"
#include "engine/runtime/event.h"
#include "engine/runtime/object_ref.h"
#include "meta/api/audio_service.h"
#include "puzzle/animation/regular_bottle_view.h"
#include "puzzle/presenter/bottle_presenter.h"

namespace puzzle {

// Shows the count of a bottle locked until enough bottles are completed:
// each spend updates the cover two seconds later, and the completion hides
// it two seconds later with the mechanic's unlock sound.
template <class TModel, class TView>
class CountdownCoverPresenter : public engine::IDisposable,
                                public std::enable_shared_from_this<CountdownCoverPresenter<TModel, TView>> {
 public:
  static constexpr double kCompleteDelay = 2.0;

  explicit CountdownCoverPresenter(std::shared_ptr<meta::AudioService> audioService)
      : audioService_(std::move(audioService)) {}
  virtual ~CountdownCoverPresenter() = default;
  CountdownCoverPresenter(const CountdownCoverPresenter&) = delete;
  CountdownCoverPresenter& operator=(const CountdownCoverPresenter&) = delete;

  engine::Task<> Initialize(std::shared_ptr<BottlePresenter> bottlePresenter, std::shared_ptr<TModel> model,
                            engine::CancellationToken token) {
    bottlePresenter_ = std::move(bottlePresenter);
    model_ = std::move(model);
    // Before the view exists, so no spend is missed while it loads.
    spended_ = engine::Subscription(
        model_->OnSpended,
        std::function<void(TModel&, std::int32_t)>([this](TModel& m, std::int32_t a) { OnSpended(m, a); }));
    completed_ = engine::Subscription(model_->OnCompleted,
                                            std::function<void(TModel&)>([this](TModel& m) { OnCompleted(m); }));
    const auto keepAlive = this->shared_from_this();
    co_await bottlePresenter_->WaitViewAvailable(token);
    if (RegularBottleView* view = bottlePresenter_->View()) {
      view_ = CoverOf(*view);
      if (view_) InitializeView(*view_, *model_);
    }
  }

  void OnSpended(TModel& model, std::int32_t) {
    if (view_) view_->PlayChangeCounterAmount(model.AmountToUnlock()).Forget();
  }
  void OnCompleted(TModel&) {
    spended_.Reset();
    completed_.Reset();
    Completed().Forget();
  }
  engine::Task<> Completed() {
    const auto keepAlive = this->shared_from_this();
    co_await engine::Delay(kCompleteDelay, lifetime_.Token());
    PlayUnlockSound(*audioService_);
    if (view_) view_->PlayCompleteAnimation().Forget();
  }

  // Ends a completion still waiting when the level goes.
  void Dispose() override { lifetime_.Cancel(); }

  [[nodiscard]] TView* View() const { return view_.get(); }
  [[nodiscard]] const std::shared_ptr<TModel>& Model() const { return model_; }

 protected:
  virtual TView* CoverOf(RegularBottleView& view) const = 0;
  virtual void InitializeView(TView& view, const TModel& model) = 0;
  virtual void PlayUnlockSound(meta::AudioService& audio) = 0;

 private:
  std::shared_ptr<meta::AudioService> audioService_;
  engine::ObjectRef<TView> view_;
  std::shared_ptr<TModel> model_;
  std::shared_ptr<BottlePresenter> bottlePresenter_;
  // After the model they listen to, so they go first.
  engine::Subscription spended_;
  engine::Subscription completed_;
  engine::CancellationTokenSource lifetime_;
};

}  // namespace puzzle
