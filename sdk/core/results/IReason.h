#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace Zantry::Moxel::Results {

// One metadata value of a reason.
using MetadataValue = std::variant<std::monostate, bool, int32_t, int64_t, double, std::string>;
// Name -> value, in the order the entries were added; a name appears once.
using Metadata = std::vector<std::pair<std::string, MetadataValue>>;

// Why a result is what it is: an error or a success, with a message and metadata.
class IReason {
public:
    virtual ~IReason() = default;
    virtual const std::string& Message() const = 0;
    virtual const Results::Metadata& Metadata() const = 0;
    virtual std::string ToString() const = 0;
};

}  // namespace Zantry::Moxel::Results
