/*
 * Replaces the global log handler with one that stores messages, and puts the previous handler
 * back on destruction.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Debug.h"

namespace Engine::Testing {

// Collects log lines while alive (tests that check warnings and errors).
class LogCapture {
public:
    struct Line {
        LogType type;
        std::string message;
    };
    LogCapture() : sink_(std::make_shared<Sink>()) {
        // The current handler has to be fetched before it is replaced. Nested captures must end in
        // reverse order, or an older handler would be restored too early.
        previous_ = Debug::GetLogHandler();
        Debug::SetLogHandler(sink_);
    }
    ~LogCapture() { Debug::SetLogHandler(previous_); }
    const std::vector<Line>& lines() const { return sink_->lines; }
    // Counts lines of exactly this type whose message contains the fragment, with case respected.
    int Count(LogType type, const std::string& fragment = "") const {
        int n = 0;
        for (const auto& l : sink_->lines)
            if (l.type == type && l.message.find(fragment) != std::string::npos) ++n;
        return n;
    }

private:
    struct Sink : ILogHandler {
        std::vector<Line> lines;
        void LogFormat(LogType type, const Object*, const std::string& message) override {
            lines.push_back({type, message});
        }
        void LogException(const std::exception& e, const Object*) override {
            // Only the text of what() is kept, so a test can look for an exception by its message.
            lines.push_back({LogType::Exception, e.what()});
        }
    };
    std::shared_ptr<Sink> sink_;
    std::shared_ptr<ILogHandler> previous_;
};

}  // namespace Engine::Testing
