#pragma once

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Zantry::Moxel::Internal::ZantryOrvel {

// Request parameters, name to text, in the order they were captured.
using ZantryOrvelParameters = std::vector<std::pair<std::string, std::string>>;

// The parameters one request was built from, fixed once captured, kept for the transports
// and for what the service answers about them.
class ZantryOrvelParamSnapshot {
public:
    ZantryOrvelParamSnapshot() = default;
    // A later entry of a name already seen replaces its value in place.
    ZantryOrvelParamSnapshot(const ZantryOrvelParameters& parameters) {  // NOLINT: a capture
        for (const auto& [name, value] : parameters) {
            const auto [it, added] = byName_.emplace(name, value);
            if (added) {
                ordered_.emplace_back(name, value);
                continue;
            }
            it->second = value;
            for (auto& entry : ordered_)
                if (entry.first == name) entry.second = value;
        }
    }

    const ZantryOrvelParameters& Values() const { return ordered_; }
    size_t Count() const { return ordered_.size(); }
    bool TryGetValue(const std::string& name, std::string& value) const {
        const auto it = byName_.find(name);
        if (it == byName_.end()) return false;
        value = it->second;
        return true;
    }

private:
    ZantryOrvelParameters ordered_;
    std::map<std::string, std::string> byName_;
};

}  // namespace Zantry::Moxel::Internal::ZantryOrvel
