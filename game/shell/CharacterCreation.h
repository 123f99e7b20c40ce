#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace Engine::UI {
class Button;
}
class GameUIManager;

// The character-creation screen of the first launch. Showing it hides the menu root; its
// confirm button runs the action the hub sets (the tutorial match). The appearance choices
// and the name entry are not built yet.
class CharacterCreation : public Engine::Component {
public:
    Engine::Ref<Engine::GameObject> sceneBackground;
    Engine::Ref<Engine::GameObject> characterCreationUI;
    Engine::Ref<Engine::UI::Button> confirmButton;
    Engine::Ref<GameUIManager> uiManager;  // found on its own object at creation

    void Awake() override;

    virtual void Show(bool show);
    // Replaces the confirm button's handlers by: the click sound, then `action`.
    void SetConfirmAction(std::function<void()> action);
};
