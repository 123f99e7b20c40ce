/*
 * Forwards error lines and exceptions from the log channel to Crashlytics, ignoring the log
 * category. Each method first asks FirebaseCrashlyticsWrapper::IsReady and returns without sending
 * when the answer is no. Messages go out as plain log lines, exceptions as reports through
 * RecordAll. The adapter holds no state of its own.
 */
#include "sdk/startup/crash/firebase/CrashlyticsLogAdapter.h"

#include "sdk/core/diagnostics/ChainedException.h"
#include "sdk/core/diagnostics/CompositeFormat.h"
#include "sdk/core/diagnostics/ExceptionExtensions.h"
#include "sdk/startup/crash/firebase/FirebaseCrashlyticsWrapper.h"
#include "vendor/firebase/Crashlytics.h"

namespace Zantry::Moxel::Firebase {

namespace {
using Core::Diagnostics::CompositeFormat;
using Core::Diagnostics::ExceptionExtensions;
using Vendor::Firebase::Crashlytics;

void RecordAll(const std::exception& exception) {
    for (const std::exception* e : ExceptionExtensions::EnumerateExceptions(exception))
        Crashlytics::LogException(*e);
}

// The exception wrapped in one that carries the message: the wrapper first, then the
// exception and its causes, as the wrapper's chain would enumerate them.
void RecordWithMessage(const std::exception& exception, const std::string& message) {
    // The wrapper is given no cause because RecordAll sends the chain itself. An exception with
    // one inner cause therefore makes three reports: the message, the exception, the cause.
    Crashlytics::LogException(Core::Diagnostics::ChainedException(message, nullptr));
    RecordAll(exception);
}
}  // namespace

void CrashlyticsLogAdapter::Error(const ILogCategory&, const std::string& message) {
    if (!FirebaseCrashlyticsWrapper::IsReady()) return;
    // Goes straight to the client, since the wrapper's Log would also write an info line to the
    // crash report logger for each message.
    Crashlytics::Log(message);
}

void CrashlyticsLogAdapter::ErrorFormat(const ILogCategory&, const std::string& format,
                                        const FormatArgs& args) {
    // Checked before formatting, so no text is built for a line that would be dropped.
    if (!FirebaseCrashlyticsWrapper::IsReady()) return;
    Crashlytics::Log(CompositeFormat::Format(format, args));
}

void CrashlyticsLogAdapter::Exception(const ILogCategory&, const std::exception& exception) {
    if (!FirebaseCrashlyticsWrapper::IsReady()) return;
    RecordAll(exception);
}

void CrashlyticsLogAdapter::Exception(const ILogCategory&, const std::exception& exception,
                                      const std::string& message) {
    if (!FirebaseCrashlyticsWrapper::IsReady()) return;
    RecordWithMessage(exception, message);
}

void CrashlyticsLogAdapter::ExceptionFormat(const ILogCategory&, const std::exception& exception,
                                            const std::string& format, const FormatArgs& args) {
    if (!FirebaseCrashlyticsWrapper::IsReady()) return;
    RecordWithMessage(exception, CompositeFormat::Format(format, args));
}

}  // namespace Zantry::Moxel::Firebase
