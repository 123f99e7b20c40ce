/*
 * Handles a rejected event file in two stages: the message is built and the file deleted on the
 * calling thread, then the message and any deletion failure travel by value to the executor's
 * thread for logging.
 */
#include "sdk/analytics/qel/QelRejectedEventFileHandler.h"

#include "engine/core/Exceptions.h"
#include "engine/sys/File.h"
#include "sdk/analytics/qel/QelLog.h"
#include "sdk/core/threading/EngineThreadExecutor.h"

namespace Zantry::Moxel::Internal::Analytics {

namespace {
constexpr const char* kTag = "Tracker";
}

bool QelRejectedEventFileHandler::IsTruncationLikely(const std::vector<std::string>& events) {
    // The empty test comes first because back() needs a character. One bad line is enough, while
    // an empty list gives false.
    for (const auto& line : events)
        if (line.empty() || line.back() != '}') return true;
    return false;
}

void QelRejectedEventFileHandler::HandleBadRequest(const std::string& filePath,
                                                   const std::vector<std::string>& events) {
    const std::string message =
        "QEL rejected the event file (total=" + std::to_string(events.size()) +
        " truncation_likely=" + (IsTruncationLikely(events) ? "True" : "False") +
        "). Please check the events console for more information.";
    // Holding the failure lets the rejection message still go out when deletion throws, and
    // rethrowing it later recovers its type, which chooses between the two log calls.
    std::exception_ptr failure;
    try {
        ::Engine::File::Delete(filePath);
    } catch (...) {
        failure = std::current_exception();
    }
    Utils::EngineThreadExecutor::Execute([message, failure] {
        QelLog::Error(kTag, message);
        if (!failure) return;
        try {
            std::rethrow_exception(failure);
        } catch (const ::Engine::IOException& e) {
            QelLog::Exception(kTag, e);
        } catch (const std::exception& e) {
            QelLog::Report(e);
        }
    });
}

}  // namespace Zantry::Moxel::Internal::Analytics
