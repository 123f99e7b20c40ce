#pragma once

#include <functional>

#include "sdk/ads/loading/IAdLoader.h"

namespace Zantry::Moxel::Internal::Ads {

// Loads at once, in the caller's call chain (a failure reported synchronously from the load
// itself would therefore recurse: mediations report failures later).
class AdLoaderSimple final : public IAdLoader {
public:
    explicit AdLoaderSimple(std::function<void()> loadCallback)
        : _loadCallback(std::move(loadCallback)) {}

    void StartLoad() override { Load(); }
    void ContinueLoad() override { Load(); }

private:
    void Load() {
        if (_loadCallback) _loadCallback();
    }
    std::function<void()> _loadCallback;
};

}  // namespace Zantry::Moxel::Internal::Ads
