#pragma once

#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/shell/menu/MenuScreen.h"

namespace Engine::UI {
class Button;
class Label;
}  // namespace Engine::UI
class ShotCamera;
class GameUIManager;
class MobileKeyboard;
class SkinManager;

// The first-launch screen where the player picks hair colour, skin colour, body type and
// name. Showing it hides the menu root and brings the camera to the bowler; its confirm
// button runs the action the hub sets (the tutorial match).
class CharacterCreation : public CreationScreen {
public:
    // Button objects; child 0 of a hair or skin button (child 1 of a body button) marks the
    // current choice.
    std::vector<Engine::Ref<Engine::GameObject>> bodyTypeButtons;
    std::vector<Engine::Ref<Engine::GameObject>> skinColorButtons;
    std::vector<Engine::Ref<Engine::GameObject>> hairColorButtons;
    Engine::Ref<Engine::UI::Button> changeNameButton;
    Engine::Ref<Engine::UI::Label> playerName;
    Engine::Ref<Engine::UI::Button> confirmButton;
    Engine::Ref<Engine::GameObject> sceneBackground;
    Engine::Ref<Engine::GameObject> characterCreationUI;
    Engine::Ref<SkinManager> skinManager;        // the scene's when unset
    Engine::Ref<ShotCamera> cameraMovement;      // the hub's when unset
    Engine::Ref<MobileKeyboard> mobileKeyboard;  // the scene's when unset
    Engine::Ref<GameUIManager> uiManager;        // found on its own object at creation

    void Awake() override;

    void Show(bool show) override;
    // Replaces the confirm button's handlers by: the click sound, the camera on the main
    // menu at once, then `action`.
    void SetConfirmAction(std::function<void()> action) override;
    // Binds the appearance buttons to the current choices and marks them.
    void UpdateAppearancePopin();

private:
    SkinManager* Skins() const;
    ShotCamera* Camera() const;
};
