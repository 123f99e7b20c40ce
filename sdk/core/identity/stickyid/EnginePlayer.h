#pragma once

#include "engine/android/AndroidJavaObject.h"

namespace Zantry::Identity::StickyId::Android {

// The engine player's current activity; a null handle while there is none. Throws what
// the bridge throws.
::Engine::Android::AndroidJavaObject CurrentActivity();

}  // namespace Zantry::Identity::StickyId::Android
