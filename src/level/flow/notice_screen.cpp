/*
 * Builds a notice screen in code and registers it as a prefab. The builder lays out the dim,
 * panel, texts and button, then stores the canvas and button on the view. Clones get those two
 * references remapped to their own objects, and Initialize turns the button's click into
 * ButtonClicked.
 */
#include "level/flow/notice_screen.h"

#include "engine/assets/prefab.h"
#include "engine/runtime/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "level/screens/screen_parts.h"

namespace level::gameplay {
namespace {

namespace parts = level::screens::parts;
using engine::Vector2;

// The texts take their width from this: with a margin of 40 the title would be 840 - 2 * 40 = 760
// wide.
constexpr Vector2 kPanel{840, 600};

struct NoticeText {
  std::string title, message, button;
};

// View needs the canvas and button members of NoticeScreen. The result is null when the style
// cannot be loaded, and nothing has been created by then.
template <class View>
engine::GameObject* BuildNotice(const std::string& name, const NoticeText& text, engine::Transform* parent) {
  const auto style = level::screens::GameplayScreensStyle::Load();
  if (!style) return nullptr;
  const level::screens::GameplayScreensStyle& s = *style;
  engine::GameObject* root = parts::CreateScreenRoot(name, parent);
  engine::RectTransform& dim = parts::Child("Dim", root->transform());
  dim.set_layout(engine::AnchoredRect::Stretch());
  dim.gameObject().AddComponent<engine::Image>().set_color(engine::Color{0, 0, 0, 0.55f});

  engine::RectTransform& panel = parts::Sized("Panel", root->transform(), {0.5f, 0.5f}, kPanel, {0, 0});
  parts::Paint(panel, parts::RoundedSprite(kPanel, s.cornerRadius, s.surface));
  engine::RectTransform& title = parts::Sized("Title", panel, {0.5f, 1}, {kPanel.x - 2 * s.margin, 96}, {0, -100});
  parts::AddLabel(title, text.title, s.headingSize, s.surfaceText);
  engine::RectTransform& message =
      parts::Sized("Message", panel, {0.5f, 0.5f}, {kPanel.x - 2 * s.margin, 160}, {0, 30});
  parts::AddLabel(message, text.message, s.bodySize, s.surfaceText, false);
  auto& button =
      parts::BuildButton("Button", panel, {{480, 128}, s.primary, s.primaryEdge, text.button, s.buttonTextSize}, s);
  // BuildButton takes no position, so the button is moved afterwards.
  static_cast<engine::RectTransform&>(button.gameObject().transform()).set_anchoredPosition({0, -170});

  auto& screen = root->AddComponent<View>();
  // SetCamera and Initialize work through these two pointers and do nothing with one that is null.
  screen.canvas = root->GetComponent<engine::Canvas>();
  screen.button = &button;
  parts::Adopt(screen, button);
  parts::FinishScreen(*root, screen, s, "Panel", {0, -80});
  return root;
}

}  // namespace

void NoticeScreen::RemapReferences(const engine::CloneMap& map) {
  Screen::RemapReferences(map);
  // The copy constructor takes over the source's pointers. Without this mapping a clone would
  // listen to the button, and set the camera on the canvas, of the screen it was copied from.
  canvas = map(canvas);
  button = map(button);
}

void NoticeScreen::Initialize() {
  Screen::Initialize();
  if (button != nullptr)
    clicked_ = button->Clicked().Subscribe([this](CalMorren::Sembrolith::UI::IClickable&) { ButtonClicked.Raise(); });
}

// The click callback captures this, so it must not outlive the screen.
void NoticeScreen::OnDestroy() { clicked_.Reset(); }

void NoticeScreen::SetCamera(engine::Camera* camera) {
  if (canvas != nullptr) canvas->set_worldCamera(camera);
}

void RegisterNoticeScreenPrefabs() {
  // The builder runs when the registry calls it, not during registration.
  engine::PrefabRegistry::Register(std::string(kNoInternetConnectionViewPrefab),
                                   [](engine::Transform* parent) {
                                     return BuildNotice<GlimoNoInternetConnectionView>(
                                         "GlimoNoInternetConnectionView",
                                         {"No connection", "The shop needs the internet. Check your connection.", "OK"},
                                         parent);
                                   },
                                   {"Shop"});
}

}  // namespace level::gameplay
