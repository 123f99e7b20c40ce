#include "sdk/core/results/ExceptionalError.h"

#include "engine/core/Exceptions.h"
#include "sdk/core/results/ReasonText.h"

namespace Zantry::Moxel::Results {

ExceptionalError::ExceptionalError(std::exception_ptr exception)
    : Error(ReasonText::MessageOf(exception)), exception_(std::move(exception)) {
    if (!exception_)
        throw ::Engine::ArgumentNullException("Value cannot be null. (Parameter 'exception')");
}

ExceptionalError::ExceptionalError(std::string message, std::exception_ptr exception)
    : Error(std::move(message)), exception_(std::move(exception)) {
    if (!exception_)
        throw ::Engine::ArgumentNullException("Value cannot be null. (Parameter 'exception')");
}

std::string ExceptionalError::ToString() const {
    return ReasonText::Build(TypeName(), {{"Message", message_},
                                          {"Metadata", ReasonText::OfMetadata(metadata_)},
                                          {"Reasons", ReasonsText()},
                                          {"Exception", ReasonText::OfException(exception_)}});
}

}  // namespace Zantry::Moxel::Results
