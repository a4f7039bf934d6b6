#pragma once

#include <functional>
#include <string>

#include "engine/tween/animation_curve.h"
#include "ui/sembrolith/easing.h"
#include "ui/sembrolith/group.h"
#include "ui/sembrolith/transition.h"

namespace CalMorren::Sembrolith {

// Fades the target state in; a fade that starts from a partial weight gets
// the rest of its duration only.
class TransitionCrossFade final : public Transition {
 public:
  TransitionCrossFade(Group& group, State& target, float duration, EaseType easeType, bool restartAnimation);
  TransitionCrossFade(Group& group, State& target, float duration, engine::AnimationCurve animationCurve,
                      bool restartAnimation);

  void Tick(const TickInfo& info) override;

 protected:
  void Start() override;

 private:
  Group* group;
  State* target;
  EaseType easeType = EaseType::Linear;
  engine::AnimationCurve animationCurve;
  bool useAnimationCurve = false;
  bool restartAnimation;
  float duration;
  float elapsed = 0;
  float weightOnStart = 0;
};

// Plays the target state's clip once, up to its exit time (its end while
// skipping).
class TransitionOneShot final : public Transition {
 public:
  TransitionOneShot(Group& group, State& target, float exitTime);

  void Tick(const TickInfo& info) override;
  bool IsSkipping = false;

 protected:
  void Start() override;

 private:
  Group* group;
  State* target;
  float exitTime;
  float duration;
  float elapsed = 0;
};

class TransitionWait final : public Transition {
 public:
  explicit TransitionWait(float duration) : duration(duration) {}
  void Tick(const TickInfo& info) override;

 protected:
  void Start() override { elapsed = 0; }

 private:
  float duration;
  float elapsed = 0;
};

// Runs its callback when it starts and completes at once.
class TransitionCallback final : public Transition {
 public:
  // What a play queues: the callback and the state whose group runs it.
  class Data {
   public:
    Data(std::string id, std::function<void()> callback) : id(std::move(id)), callback(std::move(callback)) {}
    [[nodiscard]] const std::string& Id() const { return id; }
    [[nodiscard]] const std::function<void()>& Callback() const { return callback; }

   private:
    std::string id;
    std::function<void()> callback;
  };

  explicit TransitionCallback(std::function<void()> callback) : callback(std::move(callback)) {}

 protected:
  void Start() override;

 private:
  std::function<void()> callback;
};

}  // namespace CalMorren::Sembrolith
