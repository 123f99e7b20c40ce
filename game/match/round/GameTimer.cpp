/*
 * Counts a turn down in Update, which also refreshes the label and the ring, reveals the display
 * and, at zero, runs the callback and pops the notice. StartTimer only stores its values; nothing
 * counts until Update finds both isRunning and isEnabled set. Stopping, disabling and timing out
 * all hide the display through Hide.
 */
#include "game/match/round/GameTimer.h"

#include <cmath>
#include <cstdio>
#include <utility>

#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/match/round/NoticePop.h"
#include "game/shell/IButtonAnimation.h"

std::string GameTimer::FormatSeconds(float seconds) {
    // Rounds to the nearest second, so 9.99 reads "10" and 0.2 already reads "00". The last frame
    // can overshoot below zero, which fmax cuts off.
    const long whole = std::lround(std::fmax(0.0f, seconds));
    char text[24];
    std::snprintf(text, sizeof text, "%02ld", whole);
    return text;
}

void GameTimer::StartTimer(std::function<void()> onTimeout, float duration, float showAfterSeconds,
                           bool showNotif) {
    Engine::Debug::Log("GameTimer: StartTimer");
    callback = std::move(onTimeout);
    timerDuration = duration;
    showAfter = showAfterSeconds;
    showTimesoutNotif = showNotif;
    currentTime = duration;
    isRunning = true;
}

void GameTimer::StopTimer() {
    Hide();
    callback = nullptr;
    isRunning = false;
}

void GameTimer::SetEnabled(bool value) {
    isEnabled = value;
    if (!value) Hide();
}

void GameTimer::Update() {
    if (!isRunning || !isEnabled) return;
    currentTime -= Engine::Time::deltaTime();
    if (timerText) timerText->text = FormatSeconds(currentTime);
    if (timerCircularSlider)
        timerCircularSlider->SetFillAmount(timerDuration > 0 ? currentTime / timerDuration : 0);
    // With 15 and 5 the display appears at 10 s left. The activeSelf test keeps the animation from
    // playing again each frame, and brings the display back after a disabled timer is enabled.
    if (currentTime <= timerDuration - showAfter && timerUI && !timerUI->activeSelf()) Show();
    if (currentTime > 0) return;
    // A copy: the callback may stop or restart the timer, which replaces the stored one.
    std::function<void()> onTimeout = callback;
    if (onTimeout) onTimeout();
    isRunning = false;
    Hide();
    if (showTimesoutNotif) PopNotice();
}

void GameTimer::Show() {
    timerUI->SetActive(true);
    if (auto* animation = timerUI->GetComponent<IButtonAnimation>()) animation->ButtonAnimation();
}

void GameTimer::Hide() {
    if (timerUI) timerUI->SetActive(false);
}

void GameTimer::PopNotice() {
    ::PopNotice(timesoutNotif.Get(), kNoticeGrow, kNoticeHold, kNoticeShrink);
}
