/*
 * Shows one app settings record on three switches and writes each flip back into it.
 * SetAppSettingsData picks the record and sets the switches; Initialize ties each switch to a
 * handler that goes through Write, which changes the record and then raises AppSettingsChanged.
 * The two can be called in either order, since the handlers look up the current record only when a
 * switch flips.
 */
#include "meta/settings/base_settings_screen.h"

#include "engine/runtime/game_object.h"
#include "engine/ui/canvas.h"

namespace meta::settings {

using CalMorren::Sembrolith::UI::IClickable;

// Neither the record pointer nor the subscriptions are copied: the pointer would make the copy
// edit the source's record, and the handlers are bound to the source. The default record is copied
// with the values it holds at that moment.
BaseSettingsScreen::BaseSettingsScreen(const BaseSettingsScreen& other)
    : Screen(other),
      CheatsButton(other.CheatsButton),
      soundToggle(other.soundToggle),
      musicToggle(other.musicToggle),
      hapticsToggle(other.hapticsToggle),
      canvas(other.canvas),
      defaultData_(other.defaultData_) {}

// The copy constructor leaves these pointers on the source's parts; the map swaps them for the
// clone's own.
void BaseSettingsScreen::RemapReferences(const engine::CloneMap& map) {
  Screen::RemapReferences(map);
  CheatsButton = map(CheatsButton);
  soundToggle = map(soundToggle);
  musicToggle = map(musicToggle);
  hapticsToggle = map(hapticsToggle);
  canvas = map(canvas);
}

void BaseSettingsScreen::SetCamera(engine::Camera* camera) {
  if (canvas != nullptr) canvas->set_worldCamera(camera);
}

void BaseSettingsScreen::SetAppSettingsData(app::AppSettingsData& data) {
  // Only the address is kept, so the record must outlive its use by this screen or be replaced by
  // another call.
  appSettingsData_ = &data;
  const auto show = [](Toggle* toggle, bool on) {
    // A notifying call would run the handlers and report the loaded values as the player's edits.
    if (toggle != nullptr) toggle->SetIsOnWithoutNotify(on, true, true);
  };
  show(soundToggle, data.soundEnabled);
  show(musicToggle, data.musicEnabled);
  show(hapticsToggle, data.hapticsEnabled);
}

void BaseSettingsScreen::SetVisibleDebugButton(bool visible) {
  if (CheatsButton != nullptr) CheatsButton->gameObject().SetActive(visible);
}

void BaseSettingsScreen::Initialize() {
  Screen::Initialize();
  // Drops the handlers of an earlier call; otherwise one flip would be written and reported twice.
  subscriptions_.clear();
  const auto bind = [this](Toggle* toggle, void (BaseSettingsScreen::*handler)(bool)) {
    if (toggle != nullptr)
      subscriptions_.push_back(toggle->ValueChanged.Subscribe([this, handler](bool on) { (this->*handler)(on); }));
  };
  bind(soundToggle, &BaseSettingsScreen::OnSoundUpdated);
  bind(musicToggle, &BaseSettingsScreen::OnMusicUpdated);
  bind(hapticsToggle, &BaseSettingsScreen::OnHapticsUpdated);
  if (CheatsButton != nullptr)
    subscriptions_.push_back(CheatsButton->Clicked().Subscribe([this](IClickable&) { OpenDebugMenu(); }));
}

void BaseSettingsScreen::Write(bool app::AppSettingsData::*field, bool on) {
  // The record changes before the event, so listeners read the new value: haptics switched off
  // sets hapticsEnabled to false, then the whole record is sent.
  appSettingsData_->*field = on;
  AppSettingsChanged.Raise(*appSettingsData_);
}

}  // namespace meta::settings
