/*
 * Stores engine log output in arrival order so that a test can search it afterwards. Both logging
 * overrides append under one mutex, exceptions being turned into text first. Texts, Count and
 * IndexOf work on the copy that Lines returns, so their searching does not hold up threads that
 * are logging.
 */
#pragma once

#include <algorithm>
#include <mutex>
#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "sdk/core/diagnostics/ExceptionExtensions.h"

namespace Zantry::Moxel::Core::Testing {

// An engine log handler for tests: keeps every line it is given.
class RecordingLogHandler final : public ::Engine::ILogHandler {
public:
    struct Line {
        ::Engine::LogType type;
        std::string text;
    };

    void LogFormat(::Engine::LogType type, const ::Engine::Object*,
                   const std::string& message) override {
        std::lock_guard<std::mutex> lock(mutex_);
        lines_.push_back({type, message});
    }
    void LogException(const std::exception& exception, const ::Engine::Object*) override {
        std::lock_guard<std::mutex> lock(mutex_);
        lines_.push_back(
            {::Engine::LogType::Exception, Diagnostics::ExceptionExtensions::ToText(exception)});
    }

    std::vector<Line> Lines() const {
        std::lock_guard<std::mutex> lock(mutex_);
        return lines_;
    }
    std::vector<std::string> Texts() const {
        std::vector<std::string> out;
        // Lines() takes the mutex itself, so this method must not hold it: a std::mutex cannot be
        // locked twice by one thread.
        for (const auto& l : Lines()) out.push_back(l.text);
        return out;
    }
    // Lines containing `part`.
    size_t Count(const std::string& part) const {
        // Matching is case-sensitive, and an empty part matches each line. A line that contains
        // the part twice still counts once.
        const auto lines = Lines();
        return std::count_if(lines.begin(), lines.end(),
                             [&](const Line& l) { return l.text.find(part) != std::string::npos; });
    }
    // Index of the first line containing `part`, -1 when none.
    int IndexOf(const std::string& part) const {
        // Positions follow recording order since the last Clear, so comparing two results shows
        // which line came first.
        const auto lines = Lines();
        for (size_t i = 0; i < lines.size(); ++i)
            if (lines[i].text.find(part) != std::string::npos) return static_cast<int>(i);
        return -1;
    }
    void Clear() {
        std::lock_guard<std::mutex> lock(mutex_);
        lines_.clear();
    }

private:
    mutable std::mutex mutex_;
    std::vector<Line> lines_;
};

}  // namespace Zantry::Moxel::Core::Testing
