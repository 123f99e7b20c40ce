#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace Zantry::Moxel::Internal::ZantryOrvel {

// What the backend holds for the player, name to value, as its answer carried it.
class ZantryOrvelParamEcho {
public:
    struct EchoValue {
        bool IsNumber = false;
        double Number = 0;
        std::optional<std::string> Text;
    };

    class Builder {
    public:
        // A non-finite number is kept, but not as a number.
        Builder& Number(const std::string& name, double value);
        // A text that reads as a finite number is a number too.
        Builder& Text(const std::string& name, const std::optional<std::string>& value);
        std::shared_ptr<const ZantryOrvelParamEcho> Build() const;

    private:
        std::map<std::string, EchoValue> values_;
    };

    static std::shared_ptr<const ZantryOrvelParamEcho> Empty();

    size_t Count() const { return values_.size(); }
    bool TryGetDouble(const std::string& name, double& value) const;
    // Whole numbers of magnitude up to 2^53 only.
    bool TryGetLong(const std::string& name, int64_t& value) const;
    // A number entry as its round-trip text.
    bool TryGetString(const std::string& name, std::string& value) const;

    explicit ZantryOrvelParamEcho(std::map<std::string, EchoValue> values)
        : values_(std::move(values)) {}

private:
    std::map<std::string, EchoValue> values_;
};

// What a backend answer says about the player (filled by the backend transport).
struct ConfigSyncOutcome {
    std::shared_ptr<const ZantryOrvelParamEcho> Echo;
    std::optional<std::string> SeedId;
    bool Restored = false;
    std::optional<std::string> AccountId;
};

}  // namespace Zantry::Moxel::Internal::ZantryOrvel
