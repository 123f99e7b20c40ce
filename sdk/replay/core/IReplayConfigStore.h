#pragma once

#include <optional>
#include <string>

namespace OstrimCore {

// Where the last accepted configuration document is kept between runs.
class IReplayConfigStore {
public:
    virtual ~IReplayConfigStore() = default;
    // The cached body, or none.
    virtual std::optional<std::string> Read() = 0;
    virtual void Write(const std::string& body) = 0;
    virtual void Clear() = 0;
};

}  // namespace OstrimCore
