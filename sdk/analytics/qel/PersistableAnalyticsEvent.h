#pragma once

#include <string>

#include "sdk/analytics/hub/AnalyticsDictionary.h"

namespace Zantry::Moxel::Internal::Analytics {

class AnalyticsEvent;

// One finished record of the alternative path: the common fields in that path's order,
// with "data" and "context" as nested maps. A missing value of the always-present block is
// written as null on this path.
class PersistableAnalyticsEvent {
public:
    PersistableAnalyticsEvent(std::string name, std::string id, AnalyticsDictionary values)
        : name_(std::move(name)), id_(std::move(id)), values_(std::move(values)) {}

    // The worker-thread path's record of one event: common fields from the injector's
    // parameters (connectivity, user id and gaming id as captured at report time), the
    // session read now, data and context only when they hold entries.
    static PersistableAnalyticsEvent CreateFromAnalyticsEvent(const AnalyticsEvent& analyticsEvent);

    const std::string& Name() const { return name_; }
    const std::string& Id() const { return id_; }
    const AnalyticsDictionary& values() const { return values_; }

    std::string ToJson() const;

private:
    std::string name_;
    std::string id_;
    AnalyticsDictionary values_;
};

}  // namespace Zantry::Moxel::Internal::Analytics
