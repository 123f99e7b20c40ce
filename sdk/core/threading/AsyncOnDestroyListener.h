#pragma once

#include <optional>

#include "engine/core/Component.h"
#include "engine/sys/CancellationToken.h"
#include "engine/sys/CancellationTokenSource.h"

namespace Zantry::Moxel::Core::Threading {

// Cancels a token when its object is destroyed (asynchronous work tied to a scene object).
class AsyncOnDestroyListener final : public ::Engine::Component {
public:
    AsyncOnDestroyListener() = default;
    AsyncOnDestroyListener(const AsyncOnDestroyListener& other) : ::Engine::Component(other) {}

    // The source is made on the first request.
    ::Engine::CancellationToken Token();

    void OnDestroy() override;

private:
    std::optional<::Engine::CancellationTokenSource> source_;
};

}  // namespace Zantry::Moxel::Core::Threading
