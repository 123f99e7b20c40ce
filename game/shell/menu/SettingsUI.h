#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

// One on/off setting of the panel, saved as "Setting" + name.
struct ToggleButton {
    std::string name;
    bool value = true;
    Engine::Ref<Engine::GameObject> valueOn;
    Engine::Ref<Engine::GameObject> valueOff;
};

// The settings panel: toggles saved as player settings ("Sound", "Vibrations": the audio
// and haptics services act on them) and the button to the SDK's privacy settings.
class SettingsUI : public Engine::Component {
public:
    Engine::Ref<Engine::GameObject> settingsPanel;
    std::vector<::ToggleButton> settingsButtons;

    void Start() override;

    void Show(bool value);
    // Flips every toggle of that name and saves it.
    void ToggleButton(const std::string& name);
    void ShowGDPRSettings();

private:
    static void Display(const ::ToggleButton& toggle);
};
