#pragma once

#include <memory>

#include "engine/core/Component.h"

class BallItem;

// The notice of the ball the local player throws next, on the UI root's object. The round
// shows it at each reset of the local ball and hides it on the throw. Until the notice's
// look is built this only remembers whether it is up.
class EquippedBallNotif : public Engine::Component {
public:
    bool isShown = false;
    std::shared_ptr<const BallItem> ballItem;

    virtual void ShowNotif(std::shared_ptr<const BallItem> item) {
        ballItem = std::move(item);
        isShown = true;
    }
    virtual void HideNotif() { isShown = false; }
};
