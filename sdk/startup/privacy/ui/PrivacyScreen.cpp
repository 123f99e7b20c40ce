/*
 * Fills the consent screen from its parameters and links its controls together. Initialize sets
 * texts, tints and lines first, then lets the age checkbox drive the accept button. A press on
 * accept gathers the two consents from the lines and hands them to the caller's callback.
 */
#include "sdk/startup/privacy/ui/PrivacyScreen.h"

#include "engine/core/GameObject.h"
#include "sdk/startup/privacy/ui/ScreenKit.h"

namespace Zantry::Moxel::Privacy::UI {

void PrivacyScreen::Initialize(const PrivacyScreenParameters& p) {
    ScreenKit::SetText(title, p.title);
    ScreenKit::SetText(intro, p.intro);
    ScreenKit::SetText(outro, p.outro);
    ScreenKit::Tint(scrollbarHandle, p.mainColor);
    ScreenKit::Tint(acceptImage, p.mainColor);
    if (advertisingLine) advertisingLine->Initialize(p.advertising);
    if (analyticsLine) analyticsLine->Initialize(p.analytics);
    if (ageLine) ageLine->Initialize(p.age);
    for (const auto& separator : separators)
        if (separator) separator->SetActive(p.showSeparators);

    ScreenKit::SetText(acceptLabel, p.acceptText);
    ScreenKit::SetText(learnMoreLabel, p.learnMoreText);
    ScreenKit::Wire(learnMoreButton, p.onLearnMore);

    // The listeners capture copies of the references, not this, so they don't depend on the
    // component's address.
    Engine::Ref<Engine::UI::Button> accept = acceptButton;
    // The starting state comes from the age line; without one the button stays disabled.
    if (accept) accept->SetInteractable(ageLine && ageLine->isChecked());
    if (ageLine && ageLine->checkbox) {
        // Clearing first keeps a second Initialize from stacking listeners.
        ageLine->checkbox->onToggle.RemoveAllListeners();
        ageLine->checkbox->onToggle.AddListener([accept](bool checked) {
            if (accept) accept->SetInteractable(checked);
        });
    }
    Engine::Ref<ConsentLine> ads = advertisingLine;
    Engine::Ref<ConsentLine> analytics = analyticsLine;
    auto onAccept = p.onAccept;
    // The lines are read at the moment of the press, so the last ticks count; a missing line
    // counts as a refusal.
    ScreenKit::Wire(acceptButton, [ads, analytics, onAccept] {
        PrivacyConsent consent;
        consent.adsConsent = ads && ads->isChecked();
        consent.analyticsConsent = analytics && analytics->isChecked();
        if (onAccept) onAccept(consent);
    });
}

}  // namespace Zantry::Moxel::Privacy::UI
