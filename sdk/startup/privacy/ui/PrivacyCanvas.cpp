/*
 * Makes the privacy screens on demand and shows or hides them. Each open call goes through Show,
 * which returns the live screen or null, and then initialises it if parameters were given. Each
 * close call goes through Hide, which deactivates the object but keeps the instance and its
 * content. The two meet in one live reference per screen kind.
 */
#include "sdk/startup/privacy/ui/PrivacyCanvas.h"

#include "engine/ui/EventSystem.h"
#include "sdk/startup/privacy/PrivacyLogger.h"

namespace Zantry::Moxel::Privacy::UI {

// Returns the screen of type S, active and in front, or null when it could not be made. The
// reference in live is filled only on success, so after a failure the next opening tries again.
template <class S>
S* PrivacyCanvas::Show(const Engine::Template& screenTemplate, Engine::Ref<S>& live) {
    if (!live) {
        Engine::GameObject* made = Engine::Instantiate(screenTemplate, transform());
        S* screen = made ? made->GetComponent<S>() : nullptr;
        if (!screen) {
            PrivacyLogger::Main().ErrorTag("PrivacyCanvas",
                                           "The privacy screen template '" + screenTemplate.name +
                                               "' is missing or has no screen component");
            // An instance without the expected component would otherwise stay behind as a child of
            // the canvas, one more for each failed opening.
            if (made) Engine::Object::Destroy(made);
            return nullptr;
        }
        live = screen;
    }
    live->gameObject()->SetActive(true);
    // Runs on every opening, not just the first: if the popup was made after the settings screen,
    // reopening the settings must still bring them above it.
    live->transform()->SetAsLastSibling();
    // Leaves an event system that is already current alone, so the canvas does not add a second
    // one. Without one of its own to switch on, the screen is still shown.
    if (!Engine::UI::EventSystem::current() && eventSystem) eventSystem->SetActive(true);
    return live.Get();
}

// A screen that was never opened has an empty reference, so closing it does nothing.
template <class S>
void PrivacyCanvas::Hide(const Engine::Ref<S>& live) {
    if (live) live->gameObject()->SetActive(false);
}

void PrivacyCanvas::OpenPrivacyScreen(std::optional<PrivacyScreenParameters> parameters) {
    // Show runs even without parameters; only the Initialize step depends on them. The null check
    // comes first because a failed Show leaves nothing to initialise.
    if (auto* s = Show(privacyScreenTemplate, privacy_); s && parameters)
        s->Initialize(*parameters);
}

void PrivacyCanvas::ClosePrivacyScreen() {
    Hide(privacy_);
    // Done whether or not Show switched it on. The next opening of any screen switches it on again
    // if no other event system is current.
    if (eventSystem) eventSystem->SetActive(false);
}

void PrivacyCanvas::OpenLearnMoreScreen(std::optional<LearnMoreScreenParameters> parameters) {
    if (auto* s = Show(learnMoreScreenTemplate, learnMore_); s && parameters)
        s->Initialize(*parameters);
}

void PrivacyCanvas::CloseLearnMoreScreen() {
    Hide(learnMore_);
}

void PrivacyCanvas::OpenPartnersScreen(std::optional<PartnersScreenParameters> parameters) {
    if (auto* s = Show(partnersScreenTemplate, partners_); s && parameters)
        s->Initialize(*parameters);
}

void PrivacyCanvas::CloseParternsScreen() {
    Hide(partners_);
}

void PrivacyCanvas::OpenSettingsScreen(std::optional<SettingsScreenParameters> parameters) {
    if (auto* s = Show(settingsScreenTemplate, settings_); s && parameters)
        s->Initialize(*parameters);
}

void PrivacyCanvas::CloseSettingsScreen() {
    Hide(settings_);
}

void PrivacyCanvas::OpenCmpSettingsScreen(std::optional<CmpSettingsScreenParameters> parameters) {
    if (auto* s = Show(cmpSettingsScreenTemplate, cmpSettings_); s && parameters)
        s->Initialize(*parameters);
}

void PrivacyCanvas::CloseCmpSettingsScreen() {
    Hide(cmpSettings_);
}

void PrivacyCanvas::OpenDeleteScreen(std::optional<DeleteScreenParameters> parameters) {
    if (auto* s = Show(deleteScreenTemplate, delete_); s && parameters) s->Initialize(*parameters);
}

void PrivacyCanvas::CloseDeleteScreen() {
    Hide(delete_);
}

void PrivacyCanvas::OpenAccessDataScreen(std::optional<AccessDataScreenParameters> parameters) {
    if (auto* s = Show(accessDataScreenTemplate, accessData_); s && parameters)
        s->Initialize(*parameters);
}

void PrivacyCanvas::CloseAccessDataScreen() {
    Hide(accessData_);
}

void PrivacyCanvas::OpenPopupScreen(std::optional<PopupScreenParameters> parameters) {
    if (auto* s = Show(popupScreenTemplate, popup_); s && parameters) s->Initialize(*parameters);
}

void PrivacyCanvas::ClosePopupScreen() {
    Hide(popup_);
}

void PrivacyCanvas::OpenLoadingScreen() {
    // The result is not needed, as LoadingScreen has no Initialize; it animates itself in Update.
    Show(loadingScreenTemplate, loading_);
}

void PrivacyCanvas::CloseLoadingScreen() {
    Hide(loading_);
}

}  // namespace Zantry::Moxel::Privacy::UI
