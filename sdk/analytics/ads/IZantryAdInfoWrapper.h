#pragma once

#include <optional>
#include <string>

namespace Zantry::Moxel::Internal::Analytics {

// A read-only view of one loaded ad, implemented by the ads module over its ad record.
class IZantryAdInfoWrapper {
public:
    virtual ~IZantryAdInfoWrapper() = default;
    virtual std::string Id() const = 0;
    virtual std::string Precision() const = 0;
    virtual std::optional<double> Revenue() const = 0;
    virtual std::string AdNetworkName() const = 0;
    virtual std::string Country() const = 0;
    virtual std::string Creative() const = 0;
    virtual std::string WaterfallName() const = 0;
    virtual std::string WaterfallTestName() const = 0;
    virtual std::string AdUnit() const = 0;
};

}  // namespace Zantry::Moxel::Internal::Analytics
