#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace Engine::UI {
class CanvasGroup;
}
class GameManager;

// The menu shell: the menu root against the in-game HUD root, the three full-screen
// backgrounds, the horizontal loading wipe that covers scene and mode changes, the phase
// banners of a match, the tutorial messages and the pro tips. Tweens and delayed calls run
// in scaled game time.
class GameUIManager : public Engine::Component {
public:
    Engine::Ref<GameManager> gameManager;             // taken at start
    Engine::Ref<Engine::GameObject> tutorialMessage;  // its text child shows the message
    Engine::Ref<Engine::GameObject> tutorialValidStep;
    Engine::Ref<Engine::UI::CanvasGroup> background;  // the black screen
    Engine::Ref<Engine::GameObject> loadingScreen;    // the wipe panel
    Engine::Ref<Engine::GameObject> menuObject;
    Engine::Ref<Engine::UI::CanvasGroup> menuBackground;
    Engine::Ref<Engine::UI::CanvasGroup> darkMenuBackground;
    std::vector<Engine::Ref<Engine::GameObject>> playButtons;
    Engine::Ref<Engine::GameObject> tutoButton;  // may be unset
    std::vector<Engine::Ref<Engine::GameObject>> menuHUD;
    Engine::Ref<Engine::GameObject> hudObject;
    std::vector<Engine::Ref<Engine::GameObject>> proTips;
    std::vector<Engine::Ref<Engine::UI::CanvasGroup>> phaseTransitions;  // one per phase
    float backgroundTransitionDuration = 0.25f;
    // The wipe panel's authored horizontal anchored position, read at start.
    float loadingScreenInitialPosition = 0;
    bool isProTipActive = false;

    void Start() override;

    void SetMenuActive(bool isActive, bool isBackgroundActive);
    void SetHUDActive(bool isActive);
    // Showing one menu background hides the other at once; the shown one fades to 1, a
    // hidden one to 0, from its current opacity.
    void SetBackgroundActive(bool active);
    void SetDarkBackgroundActive(bool active);
    void SetBlackScreenActive(bool active);

    // The first half slides the panel in from two screen widths left over `duration`
    // (out-cubic) and leaves it on screen; the second half, a delayed call of
    // 2 x duration after a first half (0 without), slides it out to the right (in-cubic)
    // and hides it. Cancelling this object's calls before the second half leaves it up.
    void TriggerLoadingScreen(bool firstHalf, bool secondHalf, float duration);
    // Ends a first half's slide now: the panel covers the screen from this frame on (its
    // second half keeps its time). For a load that starts before anything was on screen.
    void PlaceLoadingScreen();
    // Whether the wipe panel is on screen (sliding in, covering or sliding out).
    bool IsLoadingScreenActive() const;
    // Banner `phaseIndex` rises into place from 5 % of the screen height below while it
    // fades in over 0.3 s, holds for `delay`, then rises on while it fades out.
    void TriggerPhaseTransition(int phaseIndex, float delay);
    // The message box grows from height 0 over `duration` and stays.
    void ShowTutorial(const std::string& text, float duration);
    // Hides the message; the step-done notice grows over `duration`, holds for
    // 2 x duration and shrinks away.
    void ShowTutorialValidNotif(float duration);
    // One random pro tip, held for 16 x duration; ignored while a tip is shown.
    void ShowRandomTips(float duration);

private:
    void FadeGroup(Engine::UI::CanvasGroup* group, float alpha);
    // Grows `box` from 0 to its full height, holds, shrinks it back, then hides it and
    // restores the height.
    void PlayGrowHoldShrink(Engine::GameObject* box, float fullHeight, float duration, float hold,
                            std::function<void()> onEnd);
    // The full height of a box, taken while it is not being resized.
    static float FullHeight(Engine::GameObject* box, float& remembered);

    float tutorialMessageHeight_ = -1;
    float tutorialValidStepHeight_ = -1;
};
