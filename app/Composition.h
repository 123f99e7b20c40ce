#pragma once

#include <string>

#include "app/AppOptions.h"

namespace App {

// The composition root: every module's Register...Hooks call and the content's scene
// and template registrations, in one place.
void Compose(const AppOptions& options);
std::string FirstScene();
// Window and input events, once a frame before the engine frame (nothing when headless).
void PumpPlatform();
// True when a window opened (the display's refresh may then pace the loop).
bool IsWindowed();
void Teardown();

}  // namespace App
