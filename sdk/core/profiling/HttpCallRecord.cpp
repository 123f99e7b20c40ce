#include "sdk/core/profiling/HttpCallRecord.h"

namespace Zantry::Moxel::Core::Profiling {

std::chrono::nanoseconds HttpCallRecord::ElapsedTime() const {
    if (elapsedTime_) return *elapsedTime_;
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::system_clock::now() -
                                                                StartTime);
}

std::string HttpCallRecord::ShortUrl() const {
    if (Url.empty()) return {};
    const size_t slash = Url.rfind('/');
    return slash == std::string::npos ? Url : Url.substr(slash + 1);
}

}  // namespace Zantry::Moxel::Core::Profiling
