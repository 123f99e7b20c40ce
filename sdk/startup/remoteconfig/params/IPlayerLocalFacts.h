/*
 * Defines the read-only source of player facts that the baseline view and the profile cache query,
 * plus a shared empty source that stands in for a null one.
 */
#pragma once

#include <memory>
#include <string>

namespace Zantry::Moxel::Internal::ZantryOrvel {

// The player's counters, scores and level as this device knows them.
class IPlayerLocalFacts {
public:
    virtual ~IPlayerLocalFacts() = default;
    // False means there is no value, which callers treat differently from a known 0.
    virtual bool TryGetNumber(const std::string& name, double& value) const = 0;
    virtual bool TryGetText(const std::string& name, std::string& value) const = 0;
};

class NoPlayerLocalFacts final : public IPlayerLocalFacts {
public:
    // One stateless instance serves all callers, so falling back to it costs no allocation after
    // the first call.
    static std::shared_ptr<const IPlayerLocalFacts> Instance() {
        static const auto instance = std::make_shared<const NoPlayerLocalFacts>();
        return instance;
    }
    bool TryGetNumber(const std::string&, double& value) const override {
        value = 0;
        return false;
    }
    bool TryGetText(const std::string&, std::string& value) const override {
        value.clear();
        return false;
    }
};

}  // namespace Zantry::Moxel::Internal::ZantryOrvel
