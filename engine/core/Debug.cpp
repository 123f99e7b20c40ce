/*
 * Carries each log line to two places: the installed handler, then Application::NotifyLogMessage
 * for its listeners. Plain messages go through Emit, which applies the logEnabled filter;
 * exceptions take the same two steps without it. The handler is a shared pointer behind a mutex
 * and can be swapped at any time.
 */
#include "engine/core/Debug.h"

#include <cstdio>
#include <mutex>

#include "engine/core/Application.h"

namespace Engine {

bool Debug::logEnabled = true;

namespace {
// Never destroyed: pool threads still draining at exit log through them.
std::mutex& HandlerMutex() {
    static std::mutex* m = new std::mutex;
    return *m;
}
std::shared_ptr<ILogHandler>& Handler() {
    static auto* h = new std::shared_ptr<ILogHandler>(std::make_shared<ConsoleLogHandler>());
    return *h;
}

void Emit(LogType type, const std::string& message, const Object* context) {
    if (!Debug::logEnabled && (type == LogType::Log || type == LogType::Warning)) return;
    // Holding a shared pointer keeps the handler alive if another thread replaces it during the
    // call. The mutex is already released, so a handler may itself log or swap handlers.
    std::shared_ptr<ILogHandler> handler = Debug::GetLogHandler();
    handler->LogFormat(type, context, message);
    Application::NotifyLogMessage(message, std::string(), type);
}
}  // namespace

const char* LogTypeName(LogType type) {
    switch (type) {
        case LogType::Error:
            return "Error";
        case LogType::Assert:
            return "Assert";
        case LogType::Warning:
            return "Warning";
        case LogType::Log:
            return "Log";
        case LogType::Exception:
            return "Exception";
    }
    // Reached only by a value outside the enum.
    return "Log";
}

void ConsoleLogHandler::LogFormat(LogType type, const Object*, const std::string& message) {
    // The temporary string with the prefix lives until the whole fprintf call ends, so its c_str()
    // stays valid.
    std::fprintf(stderr, "%s%s\n",
                 type == LogType::Log ? "" : (std::string(LogTypeName(type)) + ": ").c_str(),
                 message.c_str());
}

void ConsoleLogHandler::LogException(const std::exception& exception, const Object*) {
    std::fprintf(stderr, "Exception: %s\n", exception.what());
}

void Debug::Log(const std::string& message, const Object* context) {
    Emit(LogType::Log, message, context);
}
void Debug::LogWarning(const std::string& message, const Object* context) {
    Emit(LogType::Warning, message, context);
}
void Debug::LogError(const std::string& message, const Object* context) {
    Emit(LogType::Error, message, context);
}
void Debug::LogAssertion(const std::string& message, const Object* context) {
    Emit(LogType::Assert, message, context);
}
void Debug::LogException(const std::exception& exception, const Object* context) {
    GetLogHandler()->LogException(exception, context);
    Application::NotifyLogMessage(exception.what(), std::string(), LogType::Exception);
}

std::shared_ptr<ILogHandler> Debug::GetLogHandler() {
    std::lock_guard<std::mutex> lock(HandlerMutex());
    return Handler();
}

void Debug::SetLogHandler(std::shared_ptr<ILogHandler> handler) {
    std::lock_guard<std::mutex> lock(HandlerMutex());
    // Null is replaced here, so the stored handler is never null and callers use it without a
    // check.
    Handler() = handler ? std::move(handler) : std::make_shared<ConsoleLogHandler>();
}

}  // namespace Engine
