#pragma once

#include <memory>

#include "sdk/startup/ZantryMoxel.h"

namespace Zantry::Moxel::Internal::Ads {

// The current remote-configuration record of class T, read through the facade at each
// Value(), or the fallback (a new T with its defaults when none is given) while the
// configuration has none. The remote-configuration client stands above this module, so its
// own snapshot is out of reach here.
template <class T>
class RemoteRecordSnapshot {
public:
    explicit RemoteRecordSnapshot(std::shared_ptr<const T> fallback = nullptr)
        : fallback_(fallback ? std::move(fallback) : std::make_shared<const T>()) {}

    std::shared_ptr<const T> Value() const {
        if (std::shared_ptr<const T> item = ZantryMoxel::GetItem<T>()) return item;
        return fallback_;
    }

private:
    std::shared_ptr<const T> fallback_;
};

}  // namespace Zantry::Moxel::Internal::Ads
