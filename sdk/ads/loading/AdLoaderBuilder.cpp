/*
 * Turns a loader type into a new loader owned by the caller, handing the load callback on by move.
 */
#include "sdk/ads/loading/AdLoaderBuilder.h"

#include "sdk/ads/loading/AdLoaderBackoff.h"
#include "sdk/ads/loading/AdLoaderEmpty.h"
#include "sdk/ads/loading/AdLoaderSimple.h"

namespace Zantry::Moxel::Internal::Ads {

std::unique_ptr<IAdLoader> AdLoaderBuilder::Create(AdLoaderType type,
                                                   std::function<void()> loadCallback,
                                                   const std::string& name) {
    switch (type) {
        case AdLoaderType::Backoff:
            return std::make_unique<AdLoaderBackoff>(std::move(loadCallback), name);
        case AdLoaderType::Simple:
            return std::make_unique<AdLoaderSimple>(std::move(loadCallback));
        // Manual ends up here, as would a number cast to the enum that matches no enumerator; the
        // callback is then discarded.
        default:
            return std::make_unique<AdLoaderEmpty>();
    }
}

}  // namespace Zantry::Moxel::Internal::Ads
