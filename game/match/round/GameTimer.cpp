#include "game/match/round/GameTimer.h"

#include <utility>

#include "engine/core/Debug.h"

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
    callback = nullptr;
    isRunning = false;
}
