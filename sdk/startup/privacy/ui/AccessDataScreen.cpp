/*
 * Fills the data-access form and runs the button sequence that opens the debugger. Progress
 * through the sequence is kept in the buttons' interactable flags, not in a counter: Initialize
 * and OnEnable arm the first button, and each press hands over to the next.
 */
#include "sdk/startup/privacy/ui/AccessDataScreen.h"

#include "sdk/startup/privacy/ui/ScreenKit.h"

namespace Zantry::Moxel::Privacy::UI {

void AccessDataScreen::Initialize(const AccessDataScreenParameters& p) {
    ScreenKit::SetText(title, p.title);
    ScreenKit::SetText(intro, p.intro);
    ScreenKit::SetText(idfaTitle, p.idfaTitle);
    ScreenKit::SetText(idfaValue, p.idfa);
    ScreenKit::SetText(emailTitle, p.emailTitle);
    ScreenKit::SetText(idfvTitle, p.idfvTitle);
    ScreenKit::SetText(idfvValue, p.idfv);
    ScreenKit::SetText(sendLabel, p.sendText);
    // The lambda keeps its own copies, since p may be gone by the time of the click. The text is
    // read at the click, so it is what the player last typed.
    Engine::Ref<Engine::UI::InputField> field = emailField;
    auto onSend = p.onSend;
    ScreenKit::Wire(sendButton, [field, onSend] {
        if (onSend) onSend(field ? field->text() : std::string());
    });
    ScreenKit::SetText(closeLabel, p.closeText);
    ScreenKit::Wire(closeButton, p.onClose);
    onOpenDebugger_ = p.onOpenDebugger;
    for (int i = 0; i < 3; ++i) {
        Engine::Ref<AccessDataScreen> self = this;
        ScreenKit::Wire(hiddenButtons[i], [self, i] {
            if (self) self->OnHiddenPressed(i);
        });
    }
    ResetSequence();
}

void AccessDataScreen::ResetSequence() {
    for (int i = 0; i < 3; ++i)
        if (hiddenButtons[i]) hiddenButtons[i]->SetInteractable(i == 0);
}

// Pressing 0 arms 1, pressing 1 arms 2, and pressing 2 arms 0 again before the callback runs. If
// the next button is missing, nothing is armed until ResetSequence runs.
void AccessDataScreen::OnHiddenPressed(int index) {
    if (hiddenButtons[index]) hiddenButtons[index]->SetInteractable(false);
    if (index < 2) {
        if (hiddenButtons[index + 1]) hiddenButtons[index + 1]->SetInteractable(true);
        return;
    }
    if (hiddenButtons[0]) hiddenButtons[0]->SetInteractable(true);
    if (onOpenDebugger_) onOpenDebugger_();
}

}  // namespace Zantry::Moxel::Privacy::UI
