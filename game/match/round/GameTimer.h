#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace Engine::UI {
class Image;
class Label;
}  // namespace Engine::UI

// The local player's turn timer on the round manager's object. The round starts it at every
// reset of the local ball and stops it on the throw; it counts down in scaled game time, so
// it halts while the game is paused (time scale 0), and a disabled timer keeps its time.
// Main thread only.
class GameTimer : public Engine::Component {
public:
    static constexpr float kNoticeGrow = 0.25f;
    static constexpr float kNoticeHold = 1.0f;
    static constexpr float kNoticeShrink = 0.25f;

    // ---- designer values ----
    Engine::Ref<Engine::GameObject> timerUI;  // shown from showAfter on; carries an Animate
    Engine::Ref<Engine::GameObject> timesoutNotif;
    Engine::Ref<Engine::UI::Label> timerText;
    Engine::Ref<Engine::UI::Image> timerCircularSlider;  // filled with the share of time left
    bool showTimesoutNotif = true;
    float timerDuration = 15;
    float showAfter = 5;

    // ---- state ----
    float currentTime = 0;
    bool isRunning = false;
    bool isEnabled = false;
    std::function<void()> callback;

    void Update() override;

    virtual void StartTimer(std::function<void()> onTimeout, float duration, float showAfterSeconds,
                            bool showNotif);
    virtual void StopTimer();
    virtual void SetEnabled(bool value);

    bool IsShown() const { return timerUI && timerUI->activeSelf(); }
    // Whole seconds left, at least two digits ("09", "10"); never below "00".
    static std::string FormatSeconds(float seconds);

private:
    void Hide();
    void Show();
    void PopNotice();
};
