/*
 * Switches between the creation screen and the menu root, and wires the confirm button. Awake
 * installs a default action that just hides the screen; a later SetConfirmAction replaces it.
 */
#include "game/shell/CharacterCreation.h"

#include "engine/core/Debug.h"
#include "engine/ui/Button.h"
#include "game/shell/AudioManager.h"
#include "game/shell/GameUIManager.h"

namespace {
void PlayClick() {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayMenuClicButtonSound();
}
}  // namespace

void CharacterCreation::Awake() {
    if (!uiManager) uiManager = GetComponent<GameUIManager>();
    // The action tests this reference at click time, so it does nothing once the component is
    // gone.
    Engine::Ref<CharacterCreation> self = this;
    SetConfirmAction([self] {
        if (self) self->Show(false);
    });
}

void CharacterCreation::Show(bool show) {
    Engine::Debug::Log(std::string("CharacterCreation: Show ") + (show ? "True" : "False"));
    if (sceneBackground) sceneBackground->SetActive(show);
    if (characterCreationUI) characterCreationUI->SetActive(show);
    if (uiManager) uiManager->SetMenuActive(!show, false);
}

void CharacterCreation::SetConfirmAction(std::function<void()> action) {
    if (!confirmButton) return;
    // Without this, actions from earlier calls would run too.
    confirmButton->onClick.RemoveAllListeners();
    confirmButton->onClick.AddListener([action = std::move(action)] {
        PlayClick();
        if (action) action();
    });
}
