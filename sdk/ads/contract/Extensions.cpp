/*
 * Maps a loading state to an opaque colour with components from 0 to 1; NotInitialized has no case
 * of its own and shares the grey of unknown values.
 */
#include "sdk/ads/contract/Extensions.h"

namespace Zantry::Moxel::Internal::Ads {

Engine::Color Extensions::ToColor(AdLoadingState state) {
    switch (state) {
        case AdLoadingState::Initialized:
            return {0, 0, 1, 1};
        case AdLoadingState::Loading:
            return {1, 0.921569f, 0.0156863f, 1};
        case AdLoadingState::Loaded:
            return {0, 1, 0, 1};
        case AdLoadingState::Failed:
            return {1, 0, 0, 1};
        default:
            return {0.5f, 0.5f, 0.5f, 1};
    }
}

}  // namespace Zantry::Moxel::Internal::Ads
