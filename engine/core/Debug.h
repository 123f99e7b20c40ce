#pragma once

#include <exception>
#include <memory>
#include <string>

namespace Engine {

class Object;

enum class LogType { Error = 0, Assert = 1, Warning = 2, Log = 3, Exception = 4 };

const char* LogTypeName(LogType type);

// The engine's log sink. The SDK swaps in its own handler to capture engine lines and
// writes through the handler it replaced so its own lines are not captured twice.
class ILogHandler {
public:
    virtual ~ILogHandler() = default;
    virtual void LogFormat(LogType type, const Object* context, const std::string& message) = 0;
    virtual void LogException(const std::exception& exception, const Object* context) = 0;
};

// Writes to standard error. The default handler.
class ConsoleLogHandler : public ILogHandler {
public:
    void LogFormat(LogType type, const Object* context, const std::string& message) override;
    void LogException(const std::exception& exception, const Object* context) override;
};

class Debug {
public:
    static void Log(const std::string& message, const Object* context = nullptr);
    static void LogWarning(const std::string& message, const Object* context = nullptr);
    static void LogError(const std::string& message, const Object* context = nullptr);
    static void LogException(const std::exception& exception, const Object* context = nullptr);
    static void LogAssertion(const std::string& message, const Object* context = nullptr);

    static std::shared_ptr<ILogHandler> GetLogHandler();
    // Passing null restores the console handler.
    static void SetLogHandler(std::shared_ptr<ILogHandler> handler);

    // Off: Log/LogWarning lines are dropped before the handler (errors always pass).
    static bool logEnabled;
};

}  // namespace Engine
