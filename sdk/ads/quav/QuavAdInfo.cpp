/*
 * Copies five event values into plain members at construction, with empty text or 0 as the
 * defaults, so the object no longer needs the event map afterwards. ToString joins them into one
 * line without escaping the texts.
 */
#include "sdk/ads/quav/QuavAdInfo.h"

namespace Zantry::QUAV {

using Internal::QuavSdkUtils;

QuavAdInfo::QuavAdInfo(const Internal::QuavEventMap* map)
    : name_(QuavSdkUtils::GetStringFromDictionary(map, "name", "")),
      id_(QuavSdkUtils::GetStringFromDictionary(map, "id", "")),
      adFormat_(QuavSdkUtils::GetStringFromDictionary(map, "adFormat", "")),
      revenue_(QuavSdkUtils::GetDoubleFromDictionary(map, "revenue", 0)),
      creativeId_(QuavSdkUtils::GetStringFromDictionary(map, "creativeId", "")) {}

std::string QuavAdInfo::ToString() const {
    return "[QuavAdInfo: name=" + name_ + ", id=" + id_ + ", adFormat=" + adFormat_ +
           ", revenue=" + QuavSdkUtils::ToInvariantString(revenue_) +
           ", creativeId=" + creativeId_ + "]";
}

}  // namespace Zantry::QUAV
