/*
 * Passes the client's log lines to the ads log, with the line's level choosing the call and the
 * tag and text going through unchanged.
 */
#include "sdk/ads/quav/mediation/QuavCustomLogger.h"

#include "sdk/ads/AdsLogger.h"

namespace Zantry::Moxel::Internal::Ads {

void QuavCustomLogger::Log(const std::string& tag, const std::string& message,
                           QUAV::QuavLogLevel level) {
    switch (level) {
        case QUAV::QuavLogLevel::Error:
            AdsLogger::Main().ErrorTag(tag, message);
            break;
        case QUAV::QuavLogLevel::Warning:
            AdsLogger::Main().WarnTag(tag, message);
            break;
        case QUAV::QuavLogLevel::Debug:
            AdsLogger::Main().InfoTag(tag, message);
            break;
        // A line at this level is dropped: no logger call is made.
        case QUAV::QuavLogLevel::None:
            break;
    }
}

}  // namespace Zantry::Moxel::Internal::Ads
