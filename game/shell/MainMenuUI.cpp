/*
 * Logs the request, then toggles the HUD objects, skipping null references.
 */
#include "game/shell/MainMenuUI.h"

#include "engine/core/Debug.h"

void MainMenuUI::Show(bool value) {
    Engine::Debug::Log(std::string("MainMenuUI: Show ") + (value ? "True" : "False"));
    for (auto& object : hud)
        if (object) object->SetActive(value);
}
