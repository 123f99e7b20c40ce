#include "sdk/core/results/Error.h"

#include "engine/core/Exceptions.h"
#include "sdk/core/results/ReasonText.h"
#include "sdk/core/results/ResultSettings.h"

namespace Zantry::Moxel::Results {

namespace {
[[noreturn]] void Missing(const char* parameter) {
    throw ::Engine::ArgumentNullException(std::string("Value cannot be null. (Parameter '") +
                                          parameter + "')");
}
}  // namespace

Error::Error(std::string message) : message_(std::move(message)) {}

Error::Error(std::string message, std::shared_ptr<IError> causedBy) : message_(std::move(message)) {
    if (!causedBy) Missing("causedBy");
    reasons_.push_back(std::move(causedBy));
}

Error& Error::CausedBy(std::shared_ptr<IError> error) {
    if (!error) Missing("error");
    reasons_.push_back(std::move(error));
    return *this;
}

Error& Error::CausedBy(std::exception_ptr exception) {
    if (!exception) Missing("exception");
    reasons_.push_back(ResultSettings::Current()->ExceptionalErrorFactory(std::nullopt, exception));
    return *this;
}

Error& Error::CausedBy(const std::string& message, std::exception_ptr exception) {
    if (!exception) Missing("exception");
    reasons_.push_back(ResultSettings::Current()->ExceptionalErrorFactory(message, exception));
    return *this;
}

Error& Error::CausedBy(const std::string& message) {
    reasons_.push_back(ResultSettings::Current()->ErrorFactory(message));
    return *this;
}

Error& Error::CausedBy(const std::vector<std::shared_ptr<IError>>& errors) {
    for (const auto& error : errors)
        if (!error) Missing("errors");
    reasons_.insert(reasons_.end(), errors.begin(), errors.end());
    return *this;
}

Error& Error::WithMetadata(const std::string& name, MetadataValue value) {
    ReasonText::AddMetadata(metadata_, name, std::move(value));
    return *this;
}

Error& Error::WithMetadata(const Results::Metadata& metadata) {
    for (const auto& [name, value] : metadata) ReasonText::AddMetadata(metadata_, name, value);
    return *this;
}

std::string Error::ReasonsText() const {
    std::vector<std::string> parts;
    for (const auto& reason : reasons_) parts.push_back(reason->ToString());
    return ReasonText::Join(parts, "; ");
}

std::string Error::ToString() const {
    return ReasonText::Build(TypeName(), {{"Message", message_},
                                          {"Metadata", ReasonText::OfMetadata(metadata_)},
                                          {"Reasons", ReasonsText()}});
}

}  // namespace Zantry::Moxel::Results
