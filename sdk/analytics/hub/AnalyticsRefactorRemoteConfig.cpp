/*
 * Renders the record as one line of text, with the flag spelled out as True or False.
 */
#include "sdk/analytics/hub/AnalyticsRefactorRemoteConfig.h"

namespace Zantry::Moxel::Internal::Analytics {

std::string AnalyticsRefactorRemoteConfig::ToString() const {
    return std::string("AnalyticsRefactorRemoteConfig(UseRefactoredModule=") +
           (useRefactoredModule ? "True" : "False") + ")";
}

}  // namespace Zantry::Moxel::Internal::Analytics
