#pragma once

#include <exception>
#include <string>
#include <utility>
#include <vector>

#include "sdk/core/results/IReason.h"

namespace Zantry::Moxel::Results {

// The text forms of reasons: "<Type> with Label='value', ..." where items with a missing or
// empty value are left out.
class ReasonText {
public:
    using Item = std::pair<std::string, std::string>;

    static std::string Build(const std::string& typeName, const std::vector<Item>& items);
    // Entries as "[name, value]" joined with "; ".
    static std::string OfMetadata(const Metadata& metadata);
    static std::string OfValue(const MetadataValue& value);
    // "Type: message" of the exception, empty for none.
    static std::string OfException(const std::exception_ptr& exception);
    // The exception's own message, empty for none.
    static std::string MessageOf(const std::exception_ptr& exception);
    // Adds an entry; a name already present is an ArgumentException.
    static void AddMetadata(Metadata& metadata, const std::string& name, MetadataValue value);
    static std::string Join(const std::vector<std::string>& parts, const std::string& separator);
};

}  // namespace Zantry::Moxel::Results
