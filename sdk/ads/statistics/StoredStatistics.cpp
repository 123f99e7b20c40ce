/*
 * Keeps a count in memory and writes it to storage on change; Increment and Decrement both go
 * through Set, so memory and storage are updated together.
 */
#include "sdk/ads/statistics/StoredStatistics.h"

#include <cstdint>

namespace Zantry::Moxel::Internal::Ads {

namespace {
// Two's-complement wrap without signed overflow.
int32_t Wrapped(int64_t value) {
    // Keeps the low 32 bits: 2147483648 becomes -2147483648.
    return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(value)));
}
}  // namespace

StoredStatistics::StoredStatistics(std::string key, std::shared_ptr<IAdsStatisticsStorage> storage)
    : _key(std::move(key)), _storage(std::move(storage)) {
    // Reads through the members, since the parameters are already moved from; storage must not be
    // null.
    _value = _storage->GetInt(_key, 0);
}

void StoredStatistics::Set(int32_t value) {
    _value = value;
    _storage->SetInt(_key, value);
}

void StoredStatistics::Increment(int32_t increment) {
    Set(Wrapped(static_cast<int64_t>(_value) + increment));
}

void StoredStatistics::Decrement(int32_t decrement) {
    Set(Wrapped(static_cast<int64_t>(_value) - decrement));
}

}  // namespace Zantry::Moxel::Internal::Ads
