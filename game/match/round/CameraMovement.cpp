#include "game/match/round/CameraMovement.h"

#include <cstdio>
#include <string>

#include "engine/core/Debug.h"

void CameraMovement::Shake(float duration, float magnitude) {
    char text[96];
    std::snprintf(text, sizeof text, "CameraMovement: Shake(%g, %g)", duration, magnitude);
    Engine::Debug::Log(text);
}

void CameraMovement::SetTravellingMode(bool active, bool podium) {
    Engine::Debug::Log(std::string("CameraMovement: SetTravellingMode(") +
                       (active ? "True" : "False") + ", " + (podium ? "True" : "False") + ")");
}
