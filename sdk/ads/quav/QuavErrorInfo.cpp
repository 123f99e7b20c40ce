#include "sdk/ads/quav/QuavErrorInfo.h"

namespace Zantry::QUAV {

using Internal::QuavSdkUtils;

QuavErrorInfo::QuavErrorInfo(const Internal::QuavEventMap* map)
    : code_(QuavSdkUtils::GetIntFromDictionary(map, "errorCode", -1)),
      message_(QuavSdkUtils::GetStringFromDictionary(map, "errorMessage", "")) {}

std::string QuavErrorInfo::ToString() const {
    return "[ErrorInfo code: " + std::to_string(code_) + ", message: " + message_ + "]";
}

}  // namespace Zantry::QUAV
