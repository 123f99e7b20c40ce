#pragma once

// Shared by the module's tests (header only; test executables link engine_testing).

#include <algorithm>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Debug.h"
#include "sdk/ads/quav/IQuavCustomLogger.h"
#include "sdk/ads/quav/QuavLogger.h"

namespace Zantry::QUAV::Testing {

// Captures the engine's log lines for the life of the object, from any thread.
class EngineLogCapture : public Engine::ILogHandler,
                         public std::enable_shared_from_this<EngineLogCapture> {
public:
    struct Line {
        Engine::LogType type;
        std::string message;
    };
    static std::shared_ptr<EngineLogCapture> Install() {
        auto capture = std::shared_ptr<EngineLogCapture>(new EngineLogCapture());
        capture->previous_ = Engine::Debug::GetLogHandler();
        Engine::Debug::SetLogHandler(capture);
        return capture;
    }
    ~EngineLogCapture() override = default;
    void Uninstall() { Engine::Debug::SetLogHandler(previous_); }

    void LogFormat(Engine::LogType type, const Engine::Object*, const std::string& m) override {
        std::lock_guard<std::mutex> lock(mutex_);
        lines_.push_back({type, m});
    }
    void LogException(const std::exception& e, const Engine::Object*) override {
        LogFormat(Engine::LogType::Exception, nullptr, e.what());
    }
    std::vector<Line> Lines() const {
        std::lock_guard<std::mutex> lock(mutex_);
        return lines_;
    }
    size_t Count(Engine::LogType type, const std::string& part) const {
        std::lock_guard<std::mutex> lock(mutex_);
        return static_cast<size_t>(std::count_if(lines_.begin(), lines_.end(), [&](const Line& l) {
            return l.type == type && l.message.find(part) != std::string::npos;
        }));
    }

private:
    EngineLogCapture() = default;
    std::shared_ptr<Engine::ILogHandler> previous_;
    mutable std::mutex mutex_;
    std::vector<Line> lines_;
};

// The host's sink as a test sees it; installed for the life of the object.
class RecordingQuavLogger : public IQuavCustomLogger {
public:
    struct Line {
        std::string tag;
        std::string message;
        QuavLogLevel level;
    };
    static std::shared_ptr<RecordingQuavLogger> Install() {
        auto logger = std::make_shared<RecordingQuavLogger>();
        Internal::QuavLogger::SetCustomLogger(logger);
        return logger;
    }
    void Log(const std::string& tag, const std::string& message, QuavLogLevel level) override {
        std::lock_guard<std::mutex> lock(mutex_);
        lines_.push_back({tag, message, level});
    }
    std::vector<Line> Lines() const {
        std::lock_guard<std::mutex> lock(mutex_);
        return lines_;
    }
    size_t Count(QuavLogLevel level, const std::string& part) const {
        std::lock_guard<std::mutex> lock(mutex_);
        return static_cast<size_t>(std::count_if(lines_.begin(), lines_.end(), [&](const Line& l) {
            return l.level == level && l.message.find(part) != std::string::npos;
        }));
    }
    void Clear() {
        std::lock_guard<std::mutex> lock(mutex_);
        lines_.clear();
    }

private:
    mutable std::mutex mutex_;
    std::vector<Line> lines_;
};

}  // namespace Zantry::QUAV::Testing
