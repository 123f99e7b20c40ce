/*
 * Fills the one-button popup and tints the button's image with the main colour; closing is left to
 * the button's action.
 */
#include "sdk/startup/privacy/ui/PopupScreen.h"

#include "sdk/startup/privacy/ui/ScreenKit.h"

namespace Zantry::Moxel::Privacy::UI {

void PopupScreen::Initialize(const PopupScreenParameters& p) {
    ScreenKit::SetText(title, p.title);
    ScreenKit::SetText(message, p.message);
    ScreenKit::SetText(buttonLabel, p.buttonText);
    ScreenKit::Tint(buttonImage, p.mainColor);
    ScreenKit::Wire(button, p.onButton);
}

}  // namespace Zantry::Moxel::Privacy::UI
