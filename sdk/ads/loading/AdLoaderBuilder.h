#pragma once

#include <functional>
#include <memory>
#include <string>

#include "sdk/ads/loading/AdLoaderType.h"
#include "sdk/ads/loading/IAdLoader.h"

namespace Zantry::Moxel::Internal::Ads {

class AdLoaderBuilder {
public:
    // Backoff and Simple over the load action; any other value never loads. `name` is the
    // format object's tag, shown in the scheduler's lines.
    static std::unique_ptr<IAdLoader> Create(AdLoaderType type, std::function<void()> loadCallback,
                                             const std::string& name);
};

}  // namespace Zantry::Moxel::Internal::Ads
