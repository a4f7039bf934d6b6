/*
 * Switches a power-up button between its badges, its highlight and its interactive state, and
 * passes the button's clicks on as events of the view. Each badge setter hides all four badges
 * through ResetView before showing its own. The button's subscriptions last from Start to
 * OnDestroy.
 */
#include "level/screens/power_up_button_view.h"

#include <string>

#include "engine/async/awaitables.h"
#include "engine/runtime/game_object.h"
#include "engine/runtime/log.h"
#include "engine/runtime/object_ref.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text_label.h"

namespace level::screens {
namespace {

// A missing part is skipped, so a layout may leave out any badge or label.
void Show(engine::GameObject* object, bool shown) {
  if (object != nullptr) object->SetActive(shown);
}
void SetText(engine::TextLabel* label, int value) {
  if (label != nullptr) label->set_text(std::to_string(value));
}
const char* Flag(bool value) { return value ? "True" : "False"; }

}  // namespace

PowerUpButtonView::PowerUpButtonView(const PowerUpButtonView& other)
    : ComponentBase(other),
      button(other.button),
      highlightContainer(other.highlightContainer),
      buttonCanvas(other.buttonCanvas),
      amountContainer(other.amountContainer),
      amountLabel(other.amountLabel),
      freeContainer(other.freeContainer),
      lockIconContainer(other.lockIconContainer),
      moneyAmountContainer(other.moneyAmountContainer),
      moneyAmountLabel(other.moneyAmountLabel) {}

// Without this a clone would switch the badges of the button it was copied from.
void PowerUpButtonView::RemapReferences(const engine::CloneMap& map) {
  button = map(button);
  highlightContainer = map(highlightContainer);
  buttonCanvas = map(buttonCanvas);
  amountContainer = map(amountContainer);
  amountLabel = map(amountLabel);
  freeContainer = map(freeContainer);
  lockIconContainer = map(lockIconContainer);
  moneyAmountContainer = map(moneyAmountContainer);
  moneyAmountLabel = map(moneyAmountLabel);
}

void PowerUpButtonView::Start() {
  if (button == nullptr) return;
  clicked_ = button->Clicked().Subscribe([this](CalMorren::Sembrolith::UI::IClickable&) { Clicked.Raise(); });
  // Taps on a disabled button arrive separately, so a listener can answer them without taking them
  // for a use.
  disableClicked_ = button->ClickedNonInteractive.Subscribe(
      [this](CalMorren::Sembrolith::UI::IClickable&) { DisableClicked.Raise(); });
}

// Both lambdas capture this view, so they must not stay subscribed after it is destroyed.
void PowerUpButtonView::OnDestroy() {
  clicked_.Reset();
  disableClicked_.Reset();
}

void PowerUpButtonView::ResetView() {
  Show(amountContainer, false);
  Show(freeContainer, false);
  Show(lockIconContainer, false);
  Show(moneyAmountContainer, false);
}

// After SetAmount(3) and then SetFree(), the free badge is the one shown; the hidden label still
// reads 3 until the next SetAmount.
void PowerUpButtonView::SetAmount(int currentAmount) {
  ResetView();
  Show(amountContainer, true);
  SetText(amountLabel, currentAmount);
}

void PowerUpButtonView::SetFree() {
  ResetView();
  Show(freeContainer, true);
}

void PowerUpButtonView::SetLock() {
  ResetView();
  Show(lockIconContainer, true);
}

void PowerUpButtonView::SetMoneyCost(int amount) {
  ResetView();
  Show(moneyAmountContainer, true);
  SetText(moneyAmountLabel, amount);
}

void PowerUpButtonView::SetHighlight(bool isHighlighted) {
  Show(highlightContainer, isHighlighted);
  // The canvas follows its own sorting order only while highlighted; the order itself is not set
  // here.
  if (buttonCanvas != nullptr) buttonCanvas->set_overrideSorting(isHighlighted);
}

engine::Task<> PowerUpButtonView::SetInteractive(bool isEnabled) {
  // The reference is held in the coroutine and tested again after every frame, so the wait also
  // ends if the button goes away. Nothing after the wait reads the view itself.
  const engine::ObjectRef<CalMorren::Sembrolith::UI::Components::Button> target(button);
  engine::Log::Info(std::string("Button SetInteractive: ") + Flag(target && target->IsInitialized()) + " " +
                    Flag(isEnabled));
  while (target && !target->IsInitialized()) co_await engine::NextFrame();
  if (target) target->SetInteractive(isEnabled, true);
}

// Null when no button is assigned.
engine::GameObject* PowerUpButtonView::ButtonGameObject() const {
  return button != nullptr ? &button->gameObject() : nullptr;
}

}  // namespace level::screens
