#pragma once

#include <cstdint>
#include <string>
#include <type_traits>

#include "engine/storage/Guid.h"

namespace Zantry::Moxel::Internal::Analytics {

// One step of an audio ad. The trigger, show, click and close records of one audio ad share
// one impression id: the first is created, the others are copied from it.
class AudioAdAnalyticsInfo {
public:
    AudioAdAnalyticsInfo() = default;
    AudioAdAnalyticsInfo(const AudioAdAnalyticsInfo&) = default;
    AudioAdAnalyticsInfo& operator=(const AudioAdAnalyticsInfo&) = default;
    AudioAdAnalyticsInfo(AudioAdAnalyticsInfo&&) = default;
    AudioAdAnalyticsInfo& operator=(AudioAdAnalyticsInfo&&) = default;
    virtual ~AudioAdAnalyticsInfo() = default;

    std::string NetworkName;
    std::string ImpressionId;
    int32_t AdCount = 0;
    int32_t GameCount = 0;
    std::string AudioAdType;

    // A new record with a fresh 36-character impression id.
    template <class T>
    static T Create() {
        static_assert(std::is_base_of_v<AudioAdAnalyticsInfo, T>);
        T record;
        record.ImpressionId = Engine::Guid::NewGuid().ToString();
        return record;
    }

    // A new record carrying over only this record's impression id and ad count.
    template <class T>
    T Copy() const {
        static_assert(std::is_base_of_v<AudioAdAnalyticsInfo, T>);
        T record;
        record.ImpressionId = ImpressionId;
        record.AdCount = AdCount;
        return record;
    }
};

}  // namespace Zantry::Moxel::Internal::Analytics
