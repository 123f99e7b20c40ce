#pragma once

#include <memory>
#include <mutex>

#include "sdk/startup/remoteconfig/gate/ZantryOrvelManager.h"

namespace Zantry::Moxel::Internal::ZantryOrvel {

// One record of T for frequent readers: read again only when the configuration changed
// (another manager or another generation), so a reader pays one copy per configuration,
// not one per read. Every reader of one snapshot gets the same object: treat it as
// read-only.
template <class T>
class ZantryOrvelConfigSnapshot {
public:
    explicit ZantryOrvelConfigSnapshot(std::shared_ptr<T> fallback = nullptr)
        : fallback_(fallback ? std::move(fallback) : std::make_shared<T>()) {}

    std::shared_ptr<T> Value() {
        auto source = ZantryOrvelManager::ConfigurationManager();
        const int generation = source ? source->Generation() : -1;
        std::lock_guard lock(mutex_);
        if (cached_ && source_.lock() == source && generation_ == generation) return cached_;
        std::shared_ptr<T> item = source ? source->template GetItem<T>() : nullptr;
        cached_ = item ? std::move(item) : fallback_;
        source_ = source;
        generation_ = generation;
        return cached_;
    }

private:
    std::mutex mutex_;
    std::shared_ptr<T> fallback_;
    std::shared_ptr<T> cached_;
    std::weak_ptr<ZantryOrvelConfigurationManager> source_;
    int generation_ = -1;
};

}  // namespace Zantry::Moxel::Internal::ZantryOrvel
