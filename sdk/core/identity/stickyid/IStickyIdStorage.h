#pragma once

#include <optional>
#include <string>

namespace Zantry::Identity::StickyId {

// Where a sticky id is kept.
class IStickyIdStorage {
public:
    virtual ~IStickyIdStorage() = default;
    virtual bool IsReady() = 0;
    virtual std::optional<std::string> Load() = 0;
    // True when the id is persisted.
    virtual bool Save(const std::string& id) = 0;
    // True when nothing stored remains.
    virtual bool Delete() = 0;
};

}  // namespace Zantry::Identity::StickyId
