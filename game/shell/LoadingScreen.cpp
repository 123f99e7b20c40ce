/*
 * Toggles the start-up panel on request and, while that panel is marked active, steps the dots of
 * its text from the frame update.
 */
#include "game/shell/LoadingScreen.h"

#include "engine/core/Engine.h"
#include "engine/ui/Label.h"

void LoadingScreen::ShowGameStartLoadingScreen(bool show) {
    Engine::Debug::Log(std::string("ShowGameStartLoadingScreen: ") + (show ? "True" : "False"));
    isGameStartLoadingScreenActive = show;
    if (loadingScreen) loadingScreen->SetActive(show);
}

void LoadingScreen::Update() {
    if (!isGameStartLoadingScreenActive || !loadingText) return;
    if (loadingTextAnimationTimer <= 0) {
        loadingTextAnimationTimer = kDotInterval;
        std::string& text = loadingText->text;
        // "LOADING" has 7 characters, so two dots bring it to 9 and the next tick starts over.
        if (text.size() >= 9)
            text = "LOADING";
        else
            text += ".";
    }
    loadingTextAnimationTimer -= Engine::Time::deltaTime();
}
