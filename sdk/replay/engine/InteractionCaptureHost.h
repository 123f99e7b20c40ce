#pragma once

#include "engine/core/Component.h"

namespace OstrimEngine {

class InteractionCapture;

// Ticks its capture once a frame from a hidden object that survives scene loads.
class InteractionCaptureHost : public Engine::Component {
public:
    static constexpr const char* ObjectName = "Ostrim Interaction Capture";

    static InteractionCaptureHost* Create(InteractionCapture* capture);

    void Update() override;
    // The capture is going away; later frames do nothing.
    void Detach() { capture_ = nullptr; }
    InteractionCapture* Capture() const { return capture_; }

private:
    InteractionCapture* capture_ = nullptr;
};

}  // namespace OstrimEngine
