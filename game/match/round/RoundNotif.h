#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

// The in-match notice of the extra-life skill giving a throw back. On the UI root's object.
class RoundNotif : public Engine::Component {
public:
    Engine::Ref<Engine::GameObject> extraLifeNotification;

    // Grows in over 0.5 s (out-back) and, 2 s after the start, shrinks away over 0.5 s
    // (in-back), then hides with its scale back at 1.
    void ShowExtraLifeNotification();
};
