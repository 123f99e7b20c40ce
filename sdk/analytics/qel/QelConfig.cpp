#include "sdk/analytics/qel/QelConfig.h"

namespace Zantry::Moxel::Internal::Analytics {

QelConfig::QelConfig(const AnalyticsConfig& record)
    : record_(record), enabled_(SplitEnabledEvents(record.enabledEvents)) {}

std::vector<std::string> QelConfig::SplitEnabledEvents(const std::string& text) {
    std::vector<std::string> names;
    if (text.empty()) return names;
    size_t start = 0;
    while (true) {
        const size_t bar = text.find('|', start);
        names.push_back(text.substr(start, bar == std::string::npos ? bar : bar - start));
        if (bar == std::string::npos) break;
        start = bar + 1;
    }
    return names;
}

}  // namespace Zantry::Moxel::Internal::Analytics
