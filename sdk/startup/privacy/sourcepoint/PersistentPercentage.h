#pragma once

#include <string>

namespace Zantry::Moxel::Privacy {

// A stable random draw per player and key, kept in the Blackboard's persisted values.
class PersistentPercentage {
public:
    // The kept value of the key; without one, a new uniform draw in [0, 1) is kept and
    // returned.
    static float GetPercentage(const std::string& key);
    // True when the key's percentage is below the rate.
    static bool GetValue(const std::string& key, float rate);
};

}  // namespace Zantry::Moxel::Privacy
