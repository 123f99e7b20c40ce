#pragma once

#include "engine/core/Event.h"
#include "engine/core/Screen.h"

namespace Zantry::Moxel::Internal::Ads {

// On landscape-only games, raises Requested after each closed full-screen ad so that a
// listener can lay the safe area out again. Main thread.
class IosSafeAreaRefresh {
public:
    static constexpr const char* InitializeOffMainThreadError =
        "IosSafeAreaRefresh.Initialize skipped: not on the Engine main thread";

    static bool Enabled();
    static Engine::Event<>& Requested();

    // Decides from the screen's orientation whether the game is landscape-only. The
    // engine has no auto-rotation permissions, so an auto-rotating screen counts as
    // allowing none of them.
    static void Initialize();
    static void RequestAfterFullscreenAdClosed();
    static bool IsLandscapeOnlyGame(Engine::ScreenOrientation orientation, bool landscapeLeft,
                                    bool landscapeRight, bool portrait, bool portraitUpsideDown);

    struct Internal {
        static void Reset();
    };
};

}  // namespace Zantry::Moxel::Internal::Ads
