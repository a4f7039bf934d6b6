#pragma once

#include <memory>
#include <vector>

#include "engine/runtime/game_object.h"
#include "engine/runtime/object_ref.h"
#include "ui/navigation/screen_source.h"
#include "ui/navigation/ui_screen.h"

namespace CalMorren::UI {

// A screen that hosts child screens as tabs inside its content object and
// shows one at a time. Tabs are made while the tab bar loads (SetupTabs),
// are never put on a stack, and go with the tab bar.
template <class TIntent>
class TabBarScreen : public UIScreen<TIntent> {
 public:
  engine::ObjectRef<engine::Transform> content;
  ScreenSource source;

  [[nodiscard]] const std::vector<engine::ObjectRef<UIScreenWithoutIntent>>& Tabs() const { return tabs_; }

  // Throws when no template or screen can be had; nothing is added then.
  template <class TScreen, class TTabIntent>
  TScreen* PushTab(std::shared_ptr<TTabIntent> intent) {
    const ScreenRequest request = ScreenRequest::For<TScreen, TTabIntent>(intent);
    UIScreenWithoutIntent& tab = InstantiateScreen(source.TemplateFor(request), content.get());
    tabs_.emplace_back(&tab);
    if (tabs_.size() > 1) tab.gameObject().SetActive(false);
    if (request.setIntent) request.setIntent(tab);
    return dynamic_cast<TScreen*>(&tab);
  }
  template <class TScreen>
  TScreen* PushTab() {
    return PushTab<TScreen, EmptyIntent>(nullptr);
  }

  // Shows the tab at `index`; an index outside the list hides them all.
  void SelectTab(int index) {
    for (std::size_t i = 0; i < tabs_.size(); ++i)
      if (tabs_[i]) tabs_[i]->gameObject().SetActive(static_cast<int>(i) == index);
  }

  virtual UIScreenWithoutIntent& InstantiateScreen(const engine::GameObject& prefab, engine::Transform* parent) {
    return source.Instantiate(prefab, parent, this->Navigation(), this);
  }

  void RemapReferences(const engine::CloneMap& map) override { content = map(content); }

 protected:
  TabBarScreen() = default;
  TabBarScreen(const TabBarScreen& other) : UIScreen<TIntent>(other), content(other.content), source(other.source) {}

  void OnScreenLoading() override {
    UIScreen<TIntent>::OnScreenLoading();
    SetupTabs();
  }
  // Derived tab bars push their tabs here.
  virtual void SetupTabs() {}

 private:
  std::vector<engine::ObjectRef<UIScreenWithoutIntent>> tabs_;
};

}  // namespace CalMorren::UI
