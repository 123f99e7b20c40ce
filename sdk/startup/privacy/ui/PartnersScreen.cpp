/*
 * Fills the partners page: its texts, one list of links for advertising and one for analytics, and
 * the back action.
 */
#include "sdk/startup/privacy/ui/PartnersScreen.h"

#include "sdk/startup/privacy/ui/PrivacyLinkList.h"
#include "sdk/startup/privacy/ui/ScreenKit.h"

namespace Zantry::Moxel::Privacy::UI {

void PartnersScreen::Initialize(const PartnersScreenParameters& p) {
    ScreenKit::SetText(header, p.header);
    ScreenKit::SetText(intro, p.intro);
    ScreenKit::SetText(advertisingHeader, p.advertisingHeader);
    ScreenKit::SetText(analyticsHeader, p.analyticsHeader);
    // Both lists are built from the same element template, so a change to that template shows in
    // both.
    PrivacyLinkList::Fill(adsList, linkElementTemplate, p.adsLinks);
    PrivacyLinkList::Fill(analyticsList, linkElementTemplate, p.analyticsLinks);
    ScreenKit::SetText(backLabel, p.backText);
    ScreenKit::Wire(backButton, p.onBack);
}

}  // namespace Zantry::Moxel::Privacy::UI
