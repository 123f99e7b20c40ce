/*
 * Provides the attribution log objects and converts segments to and from text. The log context and
 * category are created on first use and then shared.
 */
#include "sdk/analytics/attribution/AttributionLogger.h"

#include <memory>

#include "sdk/analytics/attribution/SegmentType.h"

namespace Zantry::Moxel::Internal::Attribution {

using Core::Diagnostics::LogCategory;
using Core::Diagnostics::LogChannelType;
using Core::Diagnostics::LogContext;

LogContext& AttributionLogger::Context() {
    static const auto context = std::make_shared<LogContext>("AttributionLogger");
    return *context;
}

LogCategory& AttributionLogger::Main() {
    // Held in a static so later calls reuse one category instead of looking it up again.
    static const auto category =
        Context().GetOrCreateCategory("Main", LogChannelType::All)->Reference();
    return *category;
}

const char* SegmentName(SegmentType segment) {
    switch (segment) {
        case SegmentType::IAA:
            return "IAA";
        case SegmentType::Blended:
            return "Blended";
        case SegmentType::IAP:
            return "IAP";
        case SegmentType::Invalid:
            return "Invalid";
    }
    // Reached only by a value outside the enumerators, such as a bad cast.
    return "Invalid";
}

// Ignores case, so "Iap" gives IAP. "Invalid" and unknown names give nullopt, so SegmentName
// output does not always parse back.
std::optional<SegmentType> ParseSegment(const std::string& name) {
    std::string lower;
    for (char c : name) lower += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    if (lower == "iaa") return SegmentType::IAA;
    if (lower == "blended") return SegmentType::Blended;
    if (lower == "iap") return SegmentType::IAP;
    return std::nullopt;
}

}  // namespace Zantry::Moxel::Internal::Attribution
