/*
 * Copies one parameter set into the screen's elements and rewires its buttons, so a second call
 * replaces the earlier texts and actions. The consent choices live in the checkboxes while the
 * user edits them and leave the screen only when save is pressed, packed into one PrivacyUpdate.
 */
#include "sdk/startup/privacy/ui/SettingsScreen.h"

#include "sdk/startup/privacy/ui/PrivacyLinkList.h"
#include "sdk/startup/privacy/ui/ScreenKit.h"

namespace Zantry::Moxel::Privacy::UI {

void SettingsScreen::Initialize(const SettingsScreenParameters& p) {
    ScreenKit::SetText(title, p.title);
    ScreenKit::SetText(intro, p.intro);
    if (adsCheckbox) adsCheckbox->SetChecked(p.adsConsent);
    if (analyticsCheckbox) analyticsCheckbox->SetChecked(p.analyticsConsent);
    ScreenKit::SetText(advertisingHeader, p.advertisingHeader);
    ScreenKit::SetText(analyticsHeader, p.analyticsHeader);
    PrivacyLinkList::Fill(adsList, linkElementTemplate, p.adsLinks);
    PrivacyLinkList::Fill(analyticsList, linkElementTemplate, p.analyticsLinks);
    ScreenKit::SetText(privacyPolicyLabel, p.privacyPolicyText);
    ScreenKit::Wire(privacyPolicyButton, p.onPrivacyPolicy);
    ScreenKit::SetText(accessDataLabel, p.accessDataText);
    ScreenKit::Wire(accessDataButton, p.onAccessData);
    ScreenKit::SetText(deleteDataLabel, p.deleteDataText);
    ScreenKit::Wire(deleteDataButton, p.onDeleteData);
    ScreenKit::SetText(saveLabel, p.saveText);
    ScreenKit::Tint(saveImage, p.mainColor);
    Engine::Ref<SimpleCheckbox> ads = adsCheckbox;
    Engine::Ref<SimpleCheckbox> analytics = analyticsCheckbox;
    auto onSave = p.onSave;
    // The handler reads the checkboxes when it runs, so it reports what is ticked at that moment,
    // not the consents passed in. It keeps its own references and callback copy because p may be
    // gone by then. A missing checkbox counts as no consent.
    ScreenKit::Wire(saveButton, [ads, analytics, onSave] {
        PrivacyUpdate change;
        change.adsConsent = ads && ads->isChecked();
        change.analyticsConsent = analytics && analytics->isChecked();
        if (onSave) onSave(change);
    });
    ScreenKit::SetText(closeLabel, p.closeText);
    ScreenKit::Wire(closeButton, p.onClose);
}

}  // namespace Zantry::Moxel::Privacy::UI
