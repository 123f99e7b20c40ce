#pragma once

#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "sdk/core/results/IError.h"

namespace Zantry::Moxel::Results {

// A failure with a message, metadata and the errors that caused it.
class Error : public virtual IError {
public:
    Error() = default;
    explicit Error(std::string message);
    // Requires the cause.
    Error(std::string message, std::shared_ptr<IError> causedBy);

    const std::string& Message() const override { return message_; }
    const Results::Metadata& Metadata() const override { return metadata_; }
    const std::vector<std::shared_ptr<IError>>& Reasons() const override { return reasons_; }

    // Add causes and return this error.
    Error& CausedBy(std::shared_ptr<IError> error);
    // Wrapped by the exceptional-error factory in force.
    Error& CausedBy(std::exception_ptr exception);
    Error& CausedBy(const std::string& message, std::exception_ptr exception);
    // Made by the error factory in force.
    Error& CausedBy(const std::string& message);
    Error& CausedBy(const std::vector<std::shared_ptr<IError>>& errors);

    // A name already present is an ArgumentException.
    Error& WithMetadata(const std::string& name, MetadataValue value);
    Error& WithMetadata(const Results::Metadata& metadata);

    std::string ToString() const override;

protected:
    virtual std::string TypeName() const { return "Error"; }
    std::string ReasonsText() const;

    std::string message_;
    Results::Metadata metadata_;
    std::vector<std::shared_ptr<IError>> reasons_;
};

}  // namespace Zantry::Moxel::Results
