#pragma once

#include <string>

namespace Zantry::Identity::StickyId {

// Makes the id to use when none is stored.
class IStickyIdProvider {
public:
    virtual ~IStickyIdProvider() = default;
    virtual std::string GetStickyId() = 0;
    // Forgets any cached id.
    virtual void Reset() {}
};

}  // namespace Zantry::Identity::StickyId
