/*
 * Keeps a toggle's value, its on and off objects and the saved player setting in step. Start reads
 * the settings from PlayerInfos, ToggleButton flips them and writes them back, and both use
 * Display to show the result.
 */
#include "game/shell/menu/SettingsUI.h"

#include "engine/core/Debug.h"
#include "game/shell/PlayerInfos.h"
#include "sdk/startup/ZantryMoxel.h"

void SettingsUI::Start() {
    PlayerInfos* infos = PlayerInfos::Instance();
    for (auto& toggle : settingsButtons) {
        // Without a PlayerInfos each toggle starts on, and later flips are shown but not saved.
        toggle.value = infos ? infos->GetSetting(toggle.name) : true;
        Display(toggle);
    }
}

void SettingsUI::Display(const ::ToggleButton& toggle) {
    if (toggle.valueOn) toggle.valueOn->SetActive(toggle.value);
    if (toggle.valueOff) toggle.valueOff->SetActive(!toggle.value);
}

void SettingsUI::Show(bool value) {
    if (settingsPanel) settingsPanel->SetActive(value);
}

void SettingsUI::ToggleButton(const std::string& name) {
    PlayerInfos* infos = PlayerInfos::Instance();
    bool found = false;
    for (auto& toggle : settingsButtons) {
        // The loop goes on after a match because several toggles may share a name. Each flips its
        // own value, so they agree as long as they started equal.
        if (toggle.name != name) continue;
        found = true;
        toggle.value = !toggle.value;
        Display(toggle);
        if (infos) infos->SetSetting(name, toggle.value);
    }
    if (!found) Engine::Debug::LogWarning("SettingsUI: no toggle named " + name);
}

void SettingsUI::ShowGDPRSettings() {
    Zantry::Moxel::ZantryMoxel::ShowGDPRSettings(nullptr);
}
