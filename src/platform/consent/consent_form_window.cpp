/*
 * Draws the consent form as a panel with texts and two buttons when the plug-in reports that a
 * form opens. The open handler builds the objects and then registers the close handler for that
 * one form. The buttons only answer the plug-in; its close call removes the panel, so an automatic
 * answer clears it by the same path.
 */
#include "platform/consent/consent_form_window.h"

#include "engine/runtime/game_object.h"
#include "platform/standin_ui/stand_in_widgets.h"

namespace platform {
namespace {

// Above the game, below the native alerts.
constexpr int kFormOrder = 970;
// Matches the anchors given to OverlayPanel on a 1080 x 1920 screen: 0.9 of the width is 972, half
// the height is 960. Change them together.
constexpr engine::Vector2 kFormSize{972, 960};

void BuildForm(DesktopGoogleCmpPlugin& plugin) {
  engine::GameObject* root = engine::GameObject::Create("ConsentForm");
  engine::GameObject* panel = standin_ui::OverlayPanel(root, kFormOrder, kFormSize, {0.05f, 0.25f}, {0.95f, 0.75f});
  standin_ui::Label(&panel->transform(), "Glimo asks for your consent to use your personal data to:", 44,
                    standin_ui::StandInLook::Text(), engine::TextAnchor::MiddleCenter, {0.06f, 0.76f}, {0.94f, 0.95f})
      .set_fontStyle(engine::FontStyle::Bold);
  standin_ui::Label(&panel->transform(),
                    "Store and access information on your device\nPersonalised advertising and content\n"
                    "Measure advertising and content performance\nDevelop and improve services",
                    36, standin_ui::StandInLook::Text(), engine::TextAnchor::MiddleLeft, {0.08f, 0.42f},
                    {0.92f, 0.76f});
  standin_ui::Label(&panel->transform(), "You can change your choices at any time in the app's settings.", 30,
                    standin_ui::StandInLook::Text(), engine::TextAnchor::MiddleCenter, {0.06f, 0.24f}, {0.94f, 0.40f});
  // Makes one click handler per button. Each holds the plug-in by reference, so the plug-in must
  // outlive the form.
  const auto answer = [&plugin](bool consent) { return [&plugin, consent] { plugin.AnswerForm(consent); }; };
  standin_ui::PageButton(&panel->transform(), "Do not consent", false, {0.04f, 0.05f}, {0.48f, 0.19f}, answer(false));
  standin_ui::PageButton(&panel->transform(), "Consent", true, {0.52f, 0.05f}, {0.96f, 0.19f}, answer(true));
  // Registered anew for each form, because the plug-in drops the handler once it has run.
  plugin.OnFormClosed([root] { engine::Object::Destroy(root); });
}

}  // namespace

// Call before the popup is shown: a form that is already open is not drawn afterwards.
void ShowConsentFormInWindow(DesktopGoogleCmpPlugin& plugin) {
  plugin.OnFormOpened([&plugin] { BuildForm(plugin); });
}

}  // namespace platform
