#include "sdk/core/identity/stickyid/EnginePlayer.h"

#include "engine/android/AndroidJavaClass.h"
#include "engine/android/AndroidRuntime.h"

namespace Zantry::Identity::StickyId::Android {

::Engine::Android::AndroidJavaObject CurrentActivity() {
    return ::Engine::Android::AndroidJavaClass(::Engine::Android::AndroidRuntime::PlayerClassName)
        .GetStatic<::Engine::Android::AndroidJavaObject>("currentActivity");
}

}  // namespace Zantry::Identity::StickyId::Android
