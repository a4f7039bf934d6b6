/*
 * Plays the support desk in the game itself: a prefab builds the root with its screens, and
 * ZendeskUI draws one page at a time and raises events. Outside code hands over its ticket fields
 * in answer to SupportOpened, so that event has to come before the page is drawn. Nothing is sent
 * anywhere; a request ends in a log line and an event.
 */
#include "platform/zendesk/zendesk_sdk.h"

#include <fmt/format.h>

#include "engine/assets/prefab.h"
#include "engine/runtime/game_object.h"
#include "engine/runtime/log.h"
#include "engine/ui/text_label.h"
#include "platform/standin_ui/stand_in_widgets.h"

namespace platform::zendesk {
namespace {

using standin_ui::Label;
using standin_ui::OverlayPanel;
using standin_ui::PageButton;
using standin_ui::StandInLook;

// Above the game's screens, below the ad overlay.
constexpr int kPageOrder = 950;
constexpr engine::Vector2 kPanelSize{950, 1306};

// Lists the fields in ascending id order, one per line: id 7 with value "abc" gives "7: abc".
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

// RequestScreenOpened follows ShowPage, so its handlers find the page already in place.
void ZendeskUI::OpenCreateRequest(const std::string& /*tags*/) {
  // The support screen takes its fields before the request screen shows.
  if (zendeskSupportUI) zendeskSupportUI->SupportOpened.Raise();
  ShowPage("Contact Us", true);
  if (zendeskSupportUI) zendeskSupportUI->RequestScreenOpened.Raise();
}

// Leaves the page open; only Close takes it away.
void ZendeskUI::SendRequest() {
  engine::Log::Info("[DesktopZendesk] Request sent");
  if (zendeskSupportUI) zendeskSupportUI->RequestSent.Raise();
}

void ZendeskUI::Close() {
  if (page_) engine::Object::Destroy(page_.get());
  // Cleared before the event, so a handler of Closed finds no page. The event is raised even if
  // none was open.
  page_.reset();
  Closed.Raise();
}

// Replaces any page still open. The buttons capture this component, so they must not outlive it.
void ZendeskUI::ShowPage(const std::string& title, bool ticket) {
  if (page_) engine::Object::Destroy(page_.get());
  engine::GameObject* root = engine::GameObject::Create("ZendeskPage", &transform());
  engine::GameObject* panel = OverlayPanel(root, kPageOrder, kPanelSize, {0.06f, 0.18f}, {0.94f, 0.86f});
  Label(&panel->transform(), title, 72, StandInLook::Text(), engine::TextAnchor::MiddleCenter, {0.05f, 0.86f},
        {0.95f, 0.98f})
      .set_fontStyle(engine::FontStyle::Bold);
  // The text is fixed at this moment; fields set later appear only when a page is next shown.
  const std::string body = zendeskSupportUI ? FieldLines(zendeskSupportUI->invisibleCustomFields()) : "";
  Label(&panel->transform(), body, 36, StandInLook::Text(), engine::TextAnchor::UpperLeft, {0.07f, 0.2f},
        {0.93f, 0.84f});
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
  // Set before raising, so a handler cannot cause a second report. Waiting for the first update
  // gives the maker of the object time to subscribe. The copy constructor leaves the flag unset,
  // so a clone reports for itself.
  reported_ = true;
  Initialized.Raise(initialisationResult);
}

void RegisterDesktopZendesk(std::optional<std::string> customFieldsCsv) {
  // The factory keeps the CSV and passes a copy to each build, so the prefab can be made
  // repeatedly.
  engine::PrefabRegistry::Register(
      "Zendesk", [csv = std::move(customFieldsCsv)](engine::Transform* parent) { return BuildZendesk(csv, parent); });
}

}  // namespace platform::zendesk
