#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace Engine::UI {
class Label;
class TouchScreenKeyboard;
}  // namespace Engine::UI

// The player's name, typed on the device's on-screen keyboard (one line, 15 characters)
// and stored once the player confirms. An empty or blank entry keeps the previous name;
// cancelling or losing the focus changes nothing.
class MobileKeyboard : public Engine::Component {
public:
    static constexpr int kCharacterLimit = 15;

    Engine::Ref<Engine::UI::Label> inputField;
    Engine::Ref<Engine::UI::Label> characterCreationInputField;
    std::string text;
    bool submitted = false;
    std::shared_ptr<Engine::UI::TouchScreenKeyboard> keyboard;

    void Start() override;
    void Update() override;

    void ShowKeyboard();
    void HideKeyboard();
    void Reset();
    const std::string& GetText() const { return text; }

private:
    void ShowName(const std::string& name);
};
