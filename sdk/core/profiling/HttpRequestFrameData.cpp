#include "sdk/core/profiling/HttpRequestFrameData.h"

#include <functional>

namespace Zantry::Moxel::Core::Profiling {

bool HttpRequestFrameData::operator==(const HttpRequestFrameData& other) const {
    return Id == other.Id && Url == other.Url && Error == other.Error && State == other.State &&
           Status == other.Status && ElapsedTime == other.ElapsedTime &&
           RequestBytes == other.RequestBytes && ResponseBytes == other.ResponseBytes;
}

size_t HttpRequestFrameData::Hash() const {
    size_t h = std::hash<int64_t>()(Id);
    auto mix = [&h](size_t v) { h ^= v + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2); };
    mix(Url.Hash());
    mix(Error.Hash());
    mix(std::hash<int32_t>()(static_cast<int32_t>(State)));
    mix(std::hash<int32_t>()(static_cast<int32_t>(Status)));
    mix(std::hash<int32_t>()(ElapsedTime));
    mix(std::hash<int64_t>()(RequestBytes));
    mix(std::hash<int64_t>()(ResponseBytes));
    return h;
}

}  // namespace Zantry::Moxel::Core::Profiling
