#pragma once

#include <map>
#include <memory>
#include <vector>

#include "app/api/game_camera.h"
#include "engine/di/entry_points.h"
#include "engine/runtime/cancellation.h"
#include "engine/runtime/event.h"
#include "engine/runtime/object_ref.h"
#include "level/api/i_level_progression.h"
#include "level/api/i_tutorial_service.h"
#include "level/api/tutorial_finger_screen_presenter.h"
#include "puzzle/model/board.h"
#include "puzzle/powerups/power_up_model_dictionary.h"
#include "puzzle/powerups/power_up_presenter_dictionary.h"
#include "puzzle/presenter/bottle_presenter_dictionary.h"

namespace engine {
class GameObject;
}

namespace puzzle {

// Points the tutorial finger at a way out when the player has been idle for
// a while on a board without a valid pour: the first still locked ad
// bottle, else the extra-flask button. Any activity hides it.
class DeadEndTipsController final : public engine::di::IStartable,
                                    public engine::di::ITickable,
                                    public engine::IDisposable {
 public:
  static constexpr double InactivityForFingerHintSeconds = 5.0;

  DeadEndTipsController(std::shared_ptr<level::ITutorialService> tutorialService,
                        std::shared_ptr<app::GameCamera> gameCamera,
                        std::shared_ptr<level::ILevelProgression> levelProgression, std::shared_ptr<Board> board,
                        std::shared_ptr<BottlePresenterDictionary> bottlePresenterDictionary,
                        std::shared_ptr<PowerUpModelDictionary> powerUpModelDictionary,
                        std::shared_ptr<PowerUpPresenterDictionary> powerUpPresenterDictionary,
                        std::shared_ptr<level::TutorialFingerScreenPresenter> tutorialFingerScreenPresenter);
  ~DeadEndTipsController() override { disposed_.Cancel(); }
  DeadEndTipsController(const DeadEndTipsController&) = delete;
  DeadEndTipsController& operator=(const DeadEndTipsController&) = delete;

  void Start() override;
  void Tick() override;
  void Dispose() override;

  // The object the finger points at now, or null.
  [[nodiscard]] engine::GameObject* CurrentHintTarget() const { return currentHintTarget_.get(); }

 private:
  [[nodiscard]] bool IsHintAllowed() const;
  [[nodiscard]] bool IsLevelWon() const;
  [[nodiscard]] bool IsAnyPowerUpPending() const;
  [[nodiscard]] engine::GameObject* FindHintTarget() const;
  void ShowFingerHint(engine::GameObject* target);
  engine::Task<> ShowFingerHintAsync(engine::ObjectRef<engine::GameObject> target);
  void HideFingerHint();
  void OnActivity();
  [[nodiscard]] double Now() const;

  template <class... Args>
  void FollowActivity(const void* owner, engine::Event<Args...>& event) {
    followed_[owner].subscriptions.emplace_back(event, std::function<void(Args...)>([this](Args...) { OnActivity(); }));
  }
  void FollowBottle(const std::shared_ptr<BottleModel>& bottle);
  void FollowAds(const std::shared_ptr<BottleAdsModel>& model);
  void FollowPowerUp(const std::shared_ptr<PowerUpModel>& model);
  template <class Dictionary, class Follow>
  void FollowDictionary(Dictionary& dictionary, Follow follow);

  std::shared_ptr<level::ITutorialService> tutorialService_;
  std::shared_ptr<app::GameCamera> gameCamera_;
  std::shared_ptr<level::ILevelProgression> levelProgression_;
  std::shared_ptr<Board> board_;
  std::shared_ptr<BottlePresenterDictionary> bottlePresenterDictionary_;
  std::shared_ptr<PowerUpModelDictionary> powerUpModelDictionary_;
  std::shared_ptr<PowerUpPresenterDictionary> powerUpPresenterDictionary_;
  std::shared_ptr<level::TutorialFingerScreenPresenter> tutorialFingerScreenPresenter_;
  double lastActivityTimestamp_ = 0;
  engine::ObjectRef<engine::GameObject> currentHintTarget_;
  bool isFingerTransitionInProgress_ = false;

  struct Followed {
    // Kept alive while followed; the subscriptions go first.
    std::shared_ptr<void> object;
    std::vector<engine::Subscription> subscriptions;
  };
  std::map<const void*, Followed> followed_;
  std::vector<engine::Subscription> dictionarySubscriptions_;
  // Shared with the running show, which must not touch a disposed controller.
  // Cancelled on disposal and destruction: a finger still moving then leaves
  // the controller alone.
  engine::CancellationTokenSource disposed_;
};

}  // namespace puzzle
