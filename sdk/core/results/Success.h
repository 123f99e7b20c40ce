/*
 * Declares a success reason that owns its message and metadata and is extended through chained
 * calls.
 */
#pragma once

#include <string>

#include "sdk/core/results/ISuccess.h"

namespace Zantry::Moxel::Results {

// Virtual inheritance lets a class that reaches ISuccess by several virtual paths share a single
// base.
class Success : public virtual ISuccess {
public:
    Success() = default;
    explicit Success(std::string message) : message_(std::move(message)) {}

    const std::string& Message() const override { return message_; }
    const Results::Metadata& Metadata() const override { return metadata_; }

    // A name already present is an ArgumentException.
    Success& WithMetadata(const std::string& name, MetadataValue value);
    // Adds to the names already present instead of replacing them.
    Success& WithMetadata(const Results::Metadata& metadata);

    std::string ToString() const override;

private:
    std::string message_;
    Results::Metadata metadata_;
};

}  // namespace Zantry::Moxel::Results
