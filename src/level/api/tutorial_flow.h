/*
 * Carries the tutorial's settings, fixed at construction, behind a small read-only interface.
 */
#pragma once

#include <string>

namespace level {

enum class TutorialStepCompleteReason { LevelWon = 0, Timeout = 1, LevelStarted = 2 };

class ITutorialFlow {
 public:
  virtual ~ITutorialFlow() = default;
  [[nodiscard]] virtual bool SupportsBoosters() const = 0;
  [[nodiscard]] virtual std::string TutorialLevel() const = 0;
};

// The tutorial-flow asset: the tutorial level is the text of its text asset.
class TutorialFlow final : public ITutorialFlow {
 public:
  // The text is taken by value and moved in, so the object owns its copy.
  TutorialFlow(bool supportsBoosters, std::string tutorialLevel)
      : supportsBoosters_(supportsBoosters), tutorialLevel_(std::move(tutorialLevel)) {}
  [[nodiscard]] bool SupportsBoosters() const override { return supportsBoosters_; }
  // Returns a fresh copy of the whole level text on each call.
  [[nodiscard]] std::string TutorialLevel() const override { return tutorialLevel_; }

 private:
  bool supportsBoosters_;
  std::string tutorialLevel_;
};

}  // namespace level
