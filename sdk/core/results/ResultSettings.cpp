/*
 * Keeps one process-wide set of result factories and supplies the default ones. Readers get a
 * shared pointer to constant settings under a mutex, and installing a new set only swaps that
 * pointer, so a caller holding the old set can finish with it. A null slot means defaults, which
 * are built on the next read.
 */
#include "sdk/core/results/ResultSettings.h"

#include <mutex>

#include "sdk/core/results/Error.h"
#include "sdk/core/results/ExceptionalError.h"
#include "sdk/core/results/ReasonText.h"
#include "sdk/core/results/ResultSettingsBuilder.h"
#include "sdk/core/results/Success.h"

namespace Zantry::Moxel::Results {

namespace {
struct Slot {
    std::mutex mutex;
    std::shared_ptr<const ResultSettings> settings;
};
Slot& TheSlot() {
    // Initialised on the first call, which the language makes thread-safe, so other static
    // initialisers can use it too.
    static Slot slot;
    return slot;
}
}  // namespace

std::shared_ptr<const ResultSettings> ResultSettings::Current() {
    Slot& slot = TheSlot();
    std::lock_guard<std::mutex> lock(slot.mutex);
    // Runs with the mutex held, so the builder's constructor must not call Current() itself; it
    // only stores a handler that does so later.
    if (!slot.settings) slot.settings = ResultSettingsBuilder().Build();
    return slot.settings;
}

void ResultSettings::Install(std::shared_ptr<const ResultSettings> settings) {
    Slot& slot = TheSlot();
    std::lock_guard<std::mutex> lock(slot.mutex);
    slot.settings = std::move(settings);
}

ResultSettingsBuilder::ResultSettingsBuilder() {
    // The pointer returned by Current() lives until the factory call ends, so a concurrent Install
    // cannot destroy the function while it runs.
    DefaultTryCatchHandler = [](std::exception_ptr exception) -> std::shared_ptr<IError> {
        // The factory in force when the exception is caught, not the one at build time.
        return ResultSettings::Current()->ExceptionalErrorFactory(ReasonText::MessageOf(exception),
                                                                  exception);
    };
    SuccessFactory = [](const std::string& message) -> std::shared_ptr<ISuccess> {
        return std::make_shared<Success>(message);
    };
    ErrorFactory = [](const std::string& message) -> std::shared_ptr<IError> {
        return std::make_shared<Error>(message);
    };
    ExceptionalErrorFactory =
        [](const std::optional<std::string>& message,
           std::exception_ptr exception) -> std::shared_ptr<IExceptionalError> {
        if (!message) return std::make_shared<ExceptionalError>(exception);
        return std::make_shared<ExceptionalError>(*message, exception);
    };
}

std::shared_ptr<const ResultSettings> ResultSettingsBuilder::Build() const {
    // Copies the functions, so later changes to the builder leave settings already built
    // untouched.
    auto settings = std::make_shared<ResultSettings>();
    settings->DefaultTryCatchHandler = DefaultTryCatchHandler;
    settings->SuccessFactory = SuccessFactory;
    settings->ErrorFactory = ErrorFactory;
    settings->ExceptionalErrorFactory = ExceptionalErrorFactory;
    return settings;
}

}  // namespace Zantry::Moxel::Results
