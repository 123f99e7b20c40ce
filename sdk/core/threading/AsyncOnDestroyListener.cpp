/*
 * Makes a cancellation source on demand and cancels it on destruction, before disposing it;
 * without a request nothing happens.
 */
#include "sdk/core/threading/AsyncOnDestroyListener.h"

namespace Zantry::Moxel::Core::Threading {

::Engine::CancellationToken AsyncOnDestroyListener::Token() {
    if (!source_) source_.emplace();
    return source_->Token();
}

void AsyncOnDestroyListener::OnDestroy() {
    if (!source_) return;
    source_->TryCancel();
    source_->Dispose();
}

}  // namespace Zantry::Moxel::Core::Threading
