#pragma once

#include <string>

#include "sdk/ads/quav/IQuavCustomLogger.h"

namespace Zantry::Moxel::Internal::Ads {

// The Quav client's lines in the ads log; its debug lines appear at Info.
class QuavCustomLogger final : public QUAV::IQuavCustomLogger {
public:
    void Log(const std::string& tag, const std::string& message, QUAV::QuavLogLevel level) override;
};

}  // namespace Zantry::Moxel::Internal::Ads
