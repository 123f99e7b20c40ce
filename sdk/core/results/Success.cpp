/*
 * Adds metadata to a success and prints it, leaving the name checks and text layout to ReasonText.
 * Both WithMetadata forms return the object itself so that calls can be chained.
 */
#include "sdk/core/results/Success.h"

#include "engine/core/Exceptions.h"
#include "sdk/core/results/ReasonText.h"

namespace Zantry::Moxel::Results {

Success& Success::WithMetadata(const std::string& name, MetadataValue value) {
    ReasonText::AddMetadata(metadata_, name, std::move(value));
    return *this;
}

Success& Success::WithMetadata(const Results::Metadata& metadata) {
    // Entries are added one at a time, so those before a clashing name stay.
    for (const auto& [name, value] : metadata) ReasonText::AddMetadata(metadata_, name, value);
    return *this;
}

std::string Success::ToString() const {
    return ReasonText::Build(
        "Success", {{"Message", message_}, {"Metadata", ReasonText::OfMetadata(metadata_)}});
}

}  // namespace Zantry::Moxel::Results
