/*
 * Turns the loading spinner while the screen is updated.
 */
#include "sdk/startup/privacy/ui/LoadingScreen.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace Zantry::Moxel::Privacy::UI {

// Scaled by frame time, so the speed does not depend on the frame rate: at -360 degrees a second,
// a 0.5 s frame turns it by -180.
void LoadingScreen::Update() {
    if (spinner)
        spinner->transform()->Rotate(
            Engine::Vector3(0, 0, rotationSpeed * Engine::Time::deltaTime()));
}

}  // namespace Zantry::Moxel::Privacy::UI
