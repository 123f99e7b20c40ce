/*
 * Copies the explanatory texts into their labels and ties the back button to the caller's action;
 * the screen does not close itself.
 */
#include "sdk/startup/privacy/ui/LearnMoreScreen.h"

#include "sdk/startup/privacy/ui/ScreenKit.h"

namespace Zantry::Moxel::Privacy::UI {

void LearnMoreScreen::Initialize(const LearnMoreScreenParameters& p) {
    ScreenKit::SetText(header, p.header);
    ScreenKit::SetText(intro, p.intro);
    ScreenKit::SetText(game, p.game);
    ScreenKit::SetText(ads, p.ads);
    ScreenKit::SetText(bug, p.bug);
    ScreenKit::SetText(outro, p.outro);
    ScreenKit::SetText(backLabel, p.backText);
    ScreenKit::Wire(backButton, p.onBack);
}

}  // namespace Zantry::Moxel::Privacy::UI
