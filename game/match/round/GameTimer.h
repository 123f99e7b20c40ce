#pragma once

#include <functional>

#include "engine/core/Component.h"

// The local player's turn timer on the round manager's object. The round starts it at every
// reset of the local ball and stops it on the throw. Until the timer's display and
// countdown are built this keeps the requested state only: the time-out never fires.
class GameTimer : public Engine::Component {
public:
    bool showTimesoutNotif = true;
    float timerDuration = 15;
    float showAfter = 5;
    float currentTime = 0;
    bool isRunning = false;
    bool isEnabled = false;
    std::function<void()> callback;

    virtual void StartTimer(std::function<void()> onTimeout, float duration, float showAfterSeconds,
                            bool showNotif);
    virtual void StopTimer();
    virtual void SetEnabled(bool value) { isEnabled = value; }
};
