/*
 * Puts one set of texts and actions onto the settings screen used with the consent platform. The
 * parameters are not kept, so changing what is shown takes another Initialize.
 */
#include "sdk/startup/privacy/ui/CmpSettingsScreen.h"

#include "engine/core/GameObject.h"
#include "sdk/startup/privacy/ui/ScreenKit.h"

namespace Zantry::Moxel::Privacy::UI {

void CmpSettingsScreen::Initialize(const CmpSettingsScreenParameters& p) {
    ScreenKit::SetText(title, p.title);
    ScreenKit::SetText(subtitle, p.subtitle);
    // An empty subtitle hides the whole object, not just its text; a later Initialize with a text
    // shows it again.
    if (subtitle) subtitle->gameObject()->SetActive(!p.subtitle.empty());
    ScreenKit::SetText(privacyPolicyLabel, p.privacyPolicyText);
    ScreenKit::Wire(privacyPolicyButton, p.onPrivacyPolicy);
    ScreenKit::SetText(accessDataLabel, p.accessDataText);
    ScreenKit::Wire(accessDataButton, p.onAccessData);
    ScreenKit::SetText(deleteDataLabel, p.deleteDataText);
    ScreenKit::Wire(deleteDataButton, p.onDeleteData);
    ScreenKit::SetText(cmpLabel, p.cmpText);
    ScreenKit::Wire(cmpButton, p.onCmp);
    ScreenKit::SetText(closeLabel, p.closeText);
    ScreenKit::Wire(closeButton, p.onClose);
}

}  // namespace Zantry::Moxel::Privacy::UI
