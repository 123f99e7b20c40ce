#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace Engine::UI {
class Button;
}
namespace Zantry::Moxel {
struct ZantryMoxelInitCallbackResult;
}

// When the remote setting `internetConnectionRequired` is on, checks the device's network
// reachability every 3 s of game time and, while offline, freezes the game (time scale 0)
// behind a popup with a retry button. Only the platform's reachability is read: no request
// is sent. The checks are delayed calls in scaled time, so during an outage only retry
// checks again; every press adds a chain of checks, and a scene reload ends them all.
// Main thread only.
class InternetConnection : public Engine::Component {
public:
    static constexpr float kCheckInterval = 3;

    // ---- authored ----
    Engine::Ref<Engine::GameObject> lostConnectionPopup;
    Engine::Ref<Engine::UI::Button> retryButton;

    // ---- state ----
    bool isConnectionLost = false;

    Engine::Event<> onConnectionLost;
    Engine::Event<> onConnectionRestored;

    // The cached instance, else the first in the scene.
    static InternetConnection* Instance();

    void Start() override;
    void OnDestroy() override;

    void OnInitFinished(const Zantry::Moxel::ZantryMoxelInitCallbackResult& result);
    void CheckConnection();
    void OnRetry();

private:
    bool subscribed_ = false;
};
