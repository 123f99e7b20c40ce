#pragma once

#include <memory>

#include "sdk/core/results/ResultSettings.h"

namespace Zantry::Moxel::Results {

// The four factories with their defaults: the try-catch handler hands the exception's
// message and the exception to the exceptional-error factory in force at the time; the
// others make a plain Success, Error or ExceptionalError (with the exception's message
// when no message is given).
class ResultSettingsBuilder {
public:
    ResultSettingsBuilder();

    ResultSettings::TryCatchHandler DefaultTryCatchHandler;
    ResultSettings::SuccessFactoryFn SuccessFactory;
    ResultSettings::ErrorFactoryFn ErrorFactory;
    ResultSettings::ExceptionalErrorFactoryFn ExceptionalErrorFactory;

    std::shared_ptr<const ResultSettings> Build() const;
};

}  // namespace Zantry::Moxel::Results
