#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/runtime/component.h"
#include "engine/runtime/event.h"
#include "engine/runtime/object_ref.h"

namespace engine {
class GameObject;
}

namespace platform::zendesk {

enum class InitialisationStatus : int { NotInitialised = 0, InProgress = 1, Initialised = 2, Failed = 3 };

// The help centre screen of the desktop support desk.
class ZendeskHelpCenterUI final : public engine::ComponentBase<ZendeskHelpCenterUI> {
 public:
  ZendeskHelpCenterUI() = default;
  ZendeskHelpCenterUI(const ZendeskHelpCenterUI& other) : ComponentBase(other) {}
  engine::Event<> HelpCenterOpened;
};

// The ticket screens: they take the user's credentials and the invisible
// ticket fields by the desk's numeric field ids.
class ZendeskSupportUI final : public engine::ComponentBase<ZendeskSupportUI> {
 public:
  ZendeskSupportUI() = default;
  ZendeskSupportUI(const ZendeskSupportUI& other) : ComponentBase(other), customFieldsFile(other.customFieldsFile) {}

  engine::Event<> SupportOpened;
  engine::Event<> RequestScreenOpened;
  engine::Event<> RequestSent;

  void SetUserCredentials(std::string email, std::string name);
  void SetInvisibleCustomFields(std::map<std::int64_t, std::string> fields);

  // The CSV of ticket field titles and ids, as attached to the asset.
  std::optional<std::string> customFieldsFile;

  // What was handed over, for the page and for tests.
  struct Credentials {
    std::string email;
    std::string name;
  };
  [[nodiscard]] const std::optional<Credentials>& credentials() const { return credentials_; }
  [[nodiscard]] const std::map<std::int64_t, std::string>& invisibleCustomFields() const { return fields_; }

 private:
  std::optional<Credentials> credentials_;
  std::map<std::int64_t, std::string> fields_;
};

// The desk's screens on a simple in-game page: it lists the fields it was
// given; its close button ends the UI.
class ZendeskUI final : public engine::ComponentBase<ZendeskUI> {
 public:
  ZendeskUI() = default;
  ZendeskUI(const ZendeskUI& other) : ComponentBase(other) {}

  engine::Event<> Closed;
  void OpenHelpCenter();
  void OpenCreateRequest(const std::string& tags);
  // What the close button does.
  void Close();
  // What the ticket form's send button does.
  void SendRequest();

  ZendeskSupportUI* zendeskSupportUI = nullptr;
  ZendeskHelpCenterUI* zendeskHelpCenterUI = nullptr;

  [[nodiscard]] engine::GameObject* page() const { return page_.get(); }

  void RemapReferences(const engine::CloneMap& map) override;

 private:
  void ShowPage(const std::string& title, bool ticket);

  engine::ObjectRef<engine::GameObject> page_;
};

// The root of the support desk's scene asset "Zendesk". It reports its
// initialisation on the first frame after it is made.
class ZendeskMain final : public engine::ComponentBase<ZendeskMain> {
 public:
  ZendeskMain() = default;
  ZendeskMain(const ZendeskMain& other)
      : ComponentBase(other),
        zendeskUI(other.zendeskUI),
        initialisationResult(other.initialisationResult),
        userAuthenticatedBefore(other.userAuthenticatedBefore) {}

  engine::Event<InitialisationStatus> Initialized;
  [[nodiscard]] bool IsUserAuthenticatedBefore() const { return userAuthenticatedBefore; }
  void DeleteUserInfo() { ++deleteUserInfoCalls; }

  ZendeskUI* zendeskUI = nullptr;

  // The desk's answers on desktop.
  InitialisationStatus initialisationResult = InitialisationStatus::Initialised;
  bool userAuthenticatedBefore = false;
  int deleteUserInfoCalls = 0;

  void RemapReferences(const engine::CloneMap& map) override { zendeskUI = map(zendeskUI); }

 protected:
  void Update() override;

 private:
  bool reported_ = false;
};

// Registers the "Zendesk" prefab: the root with its screens, and the CSV
// of field titles and ids when one is given.
void RegisterDesktopZendesk(std::optional<std::string> customFieldsCsv);

}  // namespace platform::zendesk
