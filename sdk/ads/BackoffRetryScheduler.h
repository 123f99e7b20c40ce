#pragma once

#include "engine/core/Component.h"

namespace Zantry::Moxel::Internal::Ads {

// The component that runs the ads module's retry delays in real time; the SDK host adds it
// to its own object. No ad loads are retried while no mediation is in the build.
class BackoffRetryScheduler : public Engine::Component {
public:
    static constexpr const char* TAG = "BackoffRetryScheduler";
};

}  // namespace Zantry::Moxel::Internal::Ads
