#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"

namespace Zantry::Moxel::Privacy::UI {

// Shown while a request is in flight: the spinner turns by rotationSpeed degrees a second.
class LoadingScreen : public Engine::Component {
public:
    Engine::Ref<Engine::UI::RectTransform> spinner;
    float rotationSpeed = -360.0f;

    void Update() override;
};

}  // namespace Zantry::Moxel::Privacy::UI
