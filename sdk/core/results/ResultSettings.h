#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "sdk/core/results/IError.h"
#include "sdk/core/results/IExceptionalError.h"
#include "sdk/core/results/ISuccess.h"

namespace Zantry::Moxel::Results {

// The factories the results library makes its reasons with; Result<>::Setup replaces them.
struct ResultSettings {
    using TryCatchHandler = std::function<std::shared_ptr<IError>(std::exception_ptr)>;
    using SuccessFactoryFn = std::function<std::shared_ptr<ISuccess>(const std::string&)>;
    using ErrorFactoryFn = std::function<std::shared_ptr<IError>(const std::string&)>;
    using ExceptionalErrorFactoryFn = std::function<std::shared_ptr<IExceptionalError>(
        const std::optional<std::string>& message, std::exception_ptr exception)>;

    TryCatchHandler DefaultTryCatchHandler;
    SuccessFactoryFn SuccessFactory;
    ErrorFactoryFn ErrorFactory;
    ExceptionalErrorFactoryFn ExceptionalErrorFactory;

    // The settings in force (the builder's defaults until Setup).
    static std::shared_ptr<const ResultSettings> Current();
    static void Install(std::shared_ptr<const ResultSettings> settings);
};

}  // namespace Zantry::Moxel::Results
