#pragma once

#include <string>

#include "engine/runtime/event.h"
#include "engine/runtime/object_ref.h"
#include "engine/ui/image.h"
#include "engine/ui/text_label.h"
#include "liveops/creatives/popup_element_component.h"

namespace Calmorren::LiveOps {

// The label on the element's object shows the entry's text.
class TextMeshProTextPopupComponent final
    : public engine::ComponentBase<TextMeshProTextPopupComponent, BaseLiveOpsPopupElementComponent<TextLayoutValue>> {
 public:
  [[nodiscard]] ElementTypeManifest ElementType() const override { return ElementTypeManifest::Text; }

 protected:
  void PopulateInternal(TextLayoutValue& value, const PopupServices& services) override;
};

// The label on the element's object shows the translation of the entry's
// key. Templates name it after the text component it drives (TextMeshPro
// or I2 Localization's); both behave alike here.
template <class Derived>
class TextLocalisedPopupComponent
    : public engine::ComponentBase<Derived, BaseLiveOpsPopupElementComponent<TextLocalisedLayoutValue>> {
 public:
  [[nodiscard]] ElementTypeManifest ElementType() const override { return ElementTypeManifest::TextLocalised; }

 protected:
  void PopulateInternal(TextLocalisedLayoutValue& value, const PopupServices& services) override {
    ShowTranslation(this->gameObject(), value, services);
  }

 private:
  static void ShowTranslation(engine::GameObject& object, const TextLocalisedLayoutValue& value,
                              const PopupServices& services);
};

class TextMeshProTextLocalisedPopupComponent final
    : public TextLocalisedPopupComponent<TextMeshProTextLocalisedPopupComponent> {};
class I2LTextLocalisedPopupComponent final : public TextLocalisedPopupComponent<I2LTextLocalisedPopupComponent> {};

// The image on the element's object shows the entry's downloaded picture;
// without one it keeps its template look.
class PictureComponent final
    : public engine::ComponentBase<PictureComponent, BaseLiveOpsPopupElementComponent<PictureLayoutValue>> {
 public:
  [[nodiscard]] ElementTypeManifest ElementType() const override { return ElementTypeManifest::Picture; }

 protected:
  void PopulateInternal(PictureLayoutValue& value, const PopupServices& services) override;
};

// Counts down to the entry's end in at most two parts ("2d 5h", "3m 12s",
// "0s"); once the end has passed it invokes OnTimerEnd, once. An entry
// without an end leaves the label as it is.
class TimerPopupElementComponent final
    : public engine::ComponentBase<TimerPopupElementComponent, BaseLiveOpsPopupElementComponent<TimerLayoutValue>> {
 public:
  static constexpr int kTimeDisplayLimit = 2;

  TimerPopupElementComponent() = default;
  TimerPopupElementComponent(const TimerPopupElementComponent& other) : ComponentBase(other) {}

  [[nodiscard]] ElementTypeManifest ElementType() const override { return ElementTypeManifest::Timer; }
  engine::Event<>& OnTimerEnd() { return onTimerEnd_; }
  void Expire();
  void Update() override { UpdateTimerVisualisation(false); }

  // The label text for a remaining time, with the default suffixes.
  [[nodiscard]] static std::string FormatRemaining(TimeSpan remaining);

 protected:
  void PopulateInternal(TimerLayoutValue& value, const PopupServices& services) override;

 private:
  void UpdateTimerVisualisation(bool force);

  engine::Event<> onTimerEnd_;
  DateTime targetTime_;
  std::shared_ptr<ITime> time_;
  std::optional<TimeSpan> actualTimeSpan_;
  bool isExpired_ = false;
};

// Reports its use as a close, then ends the popup.
class CreativeCloseComponent final
    : public engine::ComponentBase<CreativeCloseComponent, BaseLiveOpsPopupElementComponent<CreativeCloseLayoutValue>>,
      public ICreativeClose {
 public:
  CreativeCloseComponent() = default;
  CreativeCloseComponent(const CreativeCloseComponent& other) : ComponentBase(other) {}

  [[nodiscard]] ElementTypeManifest ElementType() const override { return ElementTypeManifest::CreativeClose; }
  engine::Event<>& Closed() override { return closed_; }
  void OnClose();

 protected:
  void PopulateInternal(CreativeCloseLayoutValue&, const PopupServices&) override {}

 private:
  engine::Event<> closed_;
};

// A close control that reports nothing.
class LiveOpsCloseCreativeButtonComponent final : public engine::ComponentBase<LiveOpsCloseCreativeButtonComponent>,
                                                  public ICreativeClose {
 public:
  LiveOpsCloseCreativeButtonComponent() = default;
  LiveOpsCloseCreativeButtonComponent(const LiveOpsCloseCreativeButtonComponent& other) : ComponentBase(other) {}
  engine::Event<>& Closed() override { return closed_; }
  void CloseCreativeUI() { closed_.Raise(); }

 private:
  engine::Event<> closed_;
};

// Reports a tap; the interactivity opens the entry's link.
class AppLinkButtonPopupComponent final
    : public engine::ComponentBase<AppLinkButtonPopupComponent,
                                   BaseLiveOpsPopupElementComponent<AppLinkButtonLayoutValue>> {
 public:
  [[nodiscard]] ElementTypeManifest ElementType() const override { return ElementTypeManifest::AppLinkButton; }
  void Trigger() { Interact(); }

 protected:
  void PopulateInternal(AppLinkButtonLayoutValue&, const PopupServices&) override {}
};

// A lasting creative's lobby icon: a tap asks for its popup.
class LiveOpsCreativeIconButtonComponent final
    : public engine::ComponentBase<LiveOpsCreativeIconButtonComponent, BaseLiveOpsPopupBehaviourComponent> {
 public:
  [[nodiscard]] ElementTypeManifest ManifestCreativeType() const override {
    return ElementTypeManifest::CreativeIconButton;
  }
  void ShowCreative() { Interact(); }
};

}  // namespace Calmorren::LiveOps
