#include "sdk/startup/privacy/sourcepoint/PersistentPercentage.h"

#include <random>

#include "sdk/core/blackboard/Blackboard.h"

namespace Zantry::Moxel::Privacy {

float PersistentPercentage::GetPercentage(const std::string& key) {
    using Common::Blackboard;
    if (Blackboard::HasKey(key)) return Blackboard::Get<float>(key);
    // One generator per thread, because mt19937 can't be shared between threads without a lock.
    static thread_local std::mt19937 generator{std::random_device{}()};
    std::uniform_real_distribution<float> uniform(0.0f, 1.0f);
    float value = uniform(generator);
    if (value >= 1.0f) value = 0.0f;  // the distribution may round up to its bound
    Blackboard::SetPersistent(key, value);
    return value;
}

// With a kept 0.25, a rate of 0.3 gives true and 0.2 false. Rate 0 excludes every draw in [0, 1)
// and rate 1 includes them all.
bool PersistentPercentage::GetValue(const std::string& key, float rate) {
    return GetPercentage(key) < rate;
}

}  // namespace Zantry::Moxel::Privacy
