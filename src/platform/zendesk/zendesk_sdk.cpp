#include "platform/zendesk/zendesk_sdk.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/assets/prefab.h"
#include "engine/render/shape_painter.h"
#include "engine/render/sprite.h"
#include "engine/render/texture_2d.h"
#include "engine/runtime/game_object.h"
#include "engine/runtime/log.h"
#include "engine/ui/anchored_rect.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text_label.h"

namespace platform::zendesk {
namespace {

// Above the game's screens, below the ad overlay.
constexpr int kPageOrder = 950;
const engine::Color kShade = engine::Color::FromHex("#0F172AE0");
const engine::Color kSurface = engine::Color::FromHex("#FFFFFFF5");
const engine::Color kText = engine::Color::FromHex("#1F2937");
const engine::Color kPrimary = engine::Color::FromHex("#22C55E");
const engine::Color kPrimaryEdge = engine::Color::FromHex("#15803D");
const engine::Color kSecondary = engine::Color::FromHex("#3B82F6");
const engine::Color kSecondaryEdge = engine::Color::FromHex("#1D4ED8");
// Reference units, drawn at half resolution.
constexpr float kTexelsPerUnit = 0.5f;
constexpr float kCornerRadius = 24;
constexpr float kButtonEdge = 6;
constexpr engine::Vector2 kPanelSize{950, 1306};
constexpr engine::Vector2 kButtonSize{380, 131};

// A rounded rectangle of `size` reference units, its lower `edge` units in
// `edgeColor` under `face`; tinted white by its image.
std::shared_ptr<engine::Sprite> RoundedSprite(engine::Vector2 size, engine::Color face, float edge = 0,
                                              engine::Color edgeColor = engine::Color::Clear()) {
  const float w = std::ceil(size.x * kTexelsPerUnit);
  const float h = std::ceil(size.y * kTexelsPerUnit);
  auto texture = engine::Texture2D::Create(static_cast<int>(w), static_cast<int>(h));
  const float radius = kCornerRadius * kTexelsPerUnit;
  const float lift = edge * kTexelsPerUnit;
  if (edge > 0) engine::shape_painter::RoundedRect(*texture, {1, 1, w - 2, h - 2 - lift}, radius, edgeColor);
  engine::shape_painter::RoundedRect(*texture, {1, 1 + lift, w - 2, h - 2 - lift}, radius, face);
  texture->Apply();
  return engine::Sprite::Create(texture, {0, 0, w, h}, {0.5f, 0.5f}, kTexelsPerUnit);
}

std::shared_ptr<engine::Sprite> ButtonSprite(bool primary) {
  return primary ? RoundedSprite(kButtonSize, kPrimary, kButtonEdge, kPrimaryEdge)
                 : RoundedSprite(kButtonSize, kSecondary, kButtonEdge, kSecondaryEdge);
}

engine::RectTransform& Place(engine::GameObject* object, engine::Vector2 min, engine::Vector2 max) {
  auto& rect = object->AddComponent<engine::RectTransform>();
  rect.set_layout(engine::AnchoredRect::Stretch());
  rect.set_anchorMin(min);
  rect.set_anchorMax(max);
  return rect;
}

engine::TextLabel& Label(engine::Transform* parent, const std::string& text, float size, engine::Color color,
                         engine::TextAnchor anchor, engine::Vector2 min, engine::Vector2 max) {
  engine::GameObject* object = engine::GameObject::Create("Label", parent);
  Place(object, min, max);
  auto& label = object->AddComponent<engine::TextLabel>();
  label.set_text(text);
  label.set_fontSize(size);
  label.set_color(color);
  label.set_alignment(anchor);
  label.set_raycastTarget(false);
  return label;
}

void PageButton(engine::Transform* parent, const char* name, bool primary, engine::Vector2 min, engine::Vector2 max,
                std::function<void()> onClick) {
  engine::GameObject* object = engine::GameObject::Create(name, parent);
  Place(object, min, max);
  object->AddComponent<engine::Image>().set_sprite(ButtonSprite(primary));
  object->AddComponent<engine::Button>().onClick().Listen(std::move(onClick));
  Label(&object->transform(), name, 44, engine::Color::White(), engine::TextAnchor::MiddleCenter, {0, 0}, {1, 1})
      .set_fontStyle(engine::FontStyle::Bold);
}

std::string FieldLines(const std::map<std::int64_t, std::string>& fields) {
  if (fields.empty()) return "No ticket fields";
  std::string lines;
  for (const auto& [id, value] : fields) lines += fmt::format("{0}: {1}\n", id, value);
  return lines;
}

engine::GameObject* BuildZendesk(std::optional<std::string> csv, engine::Transform* parent) {
  engine::GameObject* root = engine::GameObject::Create("Zendesk", parent);
  auto& main = root->AddComponent<ZendeskMain>();
  auto& ui = root->AddComponent<ZendeskUI>();
  ui.zendeskSupportUI = &root->AddComponent<ZendeskSupportUI>();
  ui.zendeskSupportUI->customFieldsFile = std::move(csv);
  ui.zendeskHelpCenterUI = &root->AddComponent<ZendeskHelpCenterUI>();
  main.zendeskUI = &ui;
  return root;
}

}  // namespace

void ZendeskSupportUI::SetUserCredentials(std::string email, std::string name) {
  credentials_ = Credentials{std::move(email), std::move(name)};
}

void ZendeskSupportUI::SetInvisibleCustomFields(std::map<std::int64_t, std::string> fields) {
  fields_ = std::move(fields);
}

void ZendeskUI::RemapReferences(const engine::CloneMap& map) {
  zendeskSupportUI = map(zendeskSupportUI);
  zendeskHelpCenterUI = map(zendeskHelpCenterUI);
}

void ZendeskUI::OpenHelpCenter() {
  // The help centre sits in the support screen, which takes its fields first.
  if (zendeskSupportUI) zendeskSupportUI->SupportOpened.Raise();
  ShowPage("Help Centre", false);
  if (zendeskHelpCenterUI) zendeskHelpCenterUI->HelpCenterOpened.Raise();
}

void ZendeskUI::OpenCreateRequest(const std::string& /*tags*/) {
  // The support screen takes its fields before the request screen shows.
  if (zendeskSupportUI) zendeskSupportUI->SupportOpened.Raise();
  ShowPage("Contact Us", true);
  if (zendeskSupportUI) zendeskSupportUI->RequestScreenOpened.Raise();
}

void ZendeskUI::SendRequest() {
  engine::Log::Info("[DesktopZendesk] Request sent");
  if (zendeskSupportUI) zendeskSupportUI->RequestSent.Raise();
}

void ZendeskUI::Close() {
  if (page_) engine::Object::Destroy(page_.get());
  page_.reset();
  Closed.Raise();
}

void ZendeskUI::ShowPage(const std::string& title, bool ticket) {
  if (page_) engine::Object::Destroy(page_.get());
  engine::GameObject* root = engine::GameObject::Create("ZendeskPage", &transform());
  root->AddComponent<engine::RectTransform>();
  auto& canvas = root->AddComponent<engine::Canvas>();
  canvas.set_sortingLayerName("UI");
  canvas.set_sortingOrder(kPageOrder);
  // Laid out on the look's 1080 x 1920 reference screen, matched by width.
  auto& scaler = root->AddComponent<engine::CanvasScaler>();
  scaler.set_uiScaleMode(engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
  scaler.set_referenceResolution({1080, 1920});
  scaler.set_matchWidthOrHeight(0);
  root->AddComponent<engine::GraphicRaycaster>();
  Place(engine::GameObject::Create("Shade", &root->transform()), {0, 0}, {1, 1})
      .gameObject()
      .AddComponent<engine::Image>()
      .set_color(kShade);
  engine::GameObject* panel = engine::GameObject::Create("Panel", &root->transform());
  Place(panel, {0.06f, 0.18f}, {0.94f, 0.86f});
  panel->AddComponent<engine::Image>().set_sprite(RoundedSprite(kPanelSize, kSurface));
  Label(&panel->transform(), title, 72, kText, engine::TextAnchor::MiddleCenter, {0.05f, 0.86f}, {0.95f, 0.98f})
      .set_fontStyle(engine::FontStyle::Bold);
  const std::string body = zendeskSupportUI ? FieldLines(zendeskSupportUI->invisibleCustomFields()) : "";
  Label(&panel->transform(), body, 36, kText, engine::TextAnchor::UpperLeft, {0.07f, 0.2f}, {0.93f, 0.84f});
  if (ticket) {
    PageButton(&panel->transform(), "Send", false, {0.07f, 0.04f}, {0.47f, 0.14f}, [this] { SendRequest(); });
    PageButton(&panel->transform(), "Close", true, {0.53f, 0.04f}, {0.93f, 0.14f}, [this] { Close(); });
  } else {
    PageButton(&panel->transform(), "Close", true, {0.3f, 0.04f}, {0.7f, 0.14f}, [this] { Close(); });
  }
  page_ = root;
}

void ZendeskMain::Update() {
  if (reported_) return;
  reported_ = true;
  Initialized.Raise(initialisationResult);
}

void RegisterDesktopZendesk(std::optional<std::string> customFieldsCsv) {
  engine::PrefabRegistry::Register("Zendesk", [csv = std::move(customFieldsCsv)](engine::Transform* parent) {
    return BuildZendesk(csv, parent);
  });
}

}  // namespace platform::zendesk
