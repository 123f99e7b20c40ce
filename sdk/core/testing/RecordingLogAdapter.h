/*
 * Records log calls as text that a test can compare with expected strings. The logging overrides
 * pass their own method name, the category and the text to Add, which builds one entry and appends
 * it under the mutex. Entries, Count and Clear take the same mutex, so other threads may keep
 * logging while a test looks at the result.
 */
#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "sdk/core/diagnostics/ExceptionExtensions.h"
#include "sdk/core/diagnostics/ILogAdapter.h"
#include "sdk/core/diagnostics/ILogCategory.h"

namespace Zantry::Moxel::Core::Testing {

// A log adapter for tests: each call becomes one entry "Call|category|text[|args...]"
// (exceptions as "Type: message").
class RecordingLogAdapter : public Diagnostics::ILogAdapter {
public:
    using FormatArgs = Diagnostics::FormatArgs;
    using ILogCategory = Diagnostics::ILogCategory;

    // The filter is only stored and handed back by ChannelFilter; no method here checks it, so a
    // call made directly on the adapter is recorded whatever its channel.
    explicit RecordingLogAdapter(Diagnostics::LogChannelType filter) : filter_(filter) {}

    Diagnostics::LogChannelType ChannelFilter() const override { return filter_; }

    void Debug(const ILogCategory& c, const std::string& m) override { Add("Debug", c, m); }
    // The format string is kept unfilled: "{0} ready" with an argument that prints as 5, in a
    // category named Net, is recorded as "DebugFormat|Net|{0} ready|5".
    void DebugFormat(const ILogCategory& c, const std::string& f, const FormatArgs& a) override {
        Add("DebugFormat", c, f, a);
    }
    void Info(const ILogCategory& c, const std::string& m) override { Add("Info", c, m); }
    void InfoFormat(const ILogCategory& c, const std::string& f, const FormatArgs& a) override {
        Add("InfoFormat", c, f, a);
    }
    void Warn(const ILogCategory& c, const std::string& m) override { Add("Warn", c, m); }
    void WarnFormat(const ILogCategory& c, const std::string& f, const FormatArgs& a) override {
        Add("WarnFormat", c, f, a);
    }
    void Error(const ILogCategory& c, const std::string& m) override { Add("Error", c, m); }
    void ErrorFormat(const ILogCategory& c, const std::string& f, const FormatArgs& a) override {
        Add("ErrorFormat", c, f, a);
    }
    void Exception(const ILogCategory& c, const std::exception& e) override {
        Add("Exception", c, Diagnostics::ExceptionExtensions::ToText(e));
    }
    // Shares the call name "Exception" with the overload above; the extra field after the
    // exception text tells them apart.
    void Exception(const ILogCategory& c, const std::exception& e, const std::string& m) override {
        Add("Exception", c, Diagnostics::ExceptionExtensions::ToText(e) + "|" + m);
    }
    void ExceptionFormat(const ILogCategory& c, const std::exception& e, const std::string& f,
                         const FormatArgs& a) override {
        Add("ExceptionFormat", c, Diagnostics::ExceptionExtensions::ToText(e) + "|" + f, a);
    }

    // Returns a copy, which stays valid and unchanged while later calls add entries.
    std::vector<std::string> Entries() const {
        std::lock_guard<std::mutex> lock(mutex_);
        return entries_;
    }
    size_t Count() const {
        std::lock_guard<std::mutex> lock(mutex_);
        return entries_.size();
    }
    void Clear() {
        std::lock_guard<std::mutex> lock(mutex_);
        entries_.clear();
    }

private:
    void Add(const char* call, const ILogCategory& c, const std::string& text,
             const FormatArgs& args = {}) {
        // The entry is built before the lock is taken, so Name() and ToString() run outside the
        // mutex and only the append is serialized.
        std::string entry = std::string(call) + "|" + c.Name() + "|" + text;
        for (const auto& a : args) entry += "|" + a.ToString();
        std::lock_guard<std::mutex> lock(mutex_);
        entries_.push_back(std::move(entry));
    }

    Diagnostics::LogChannelType filter_;
    mutable std::mutex mutex_;
    std::vector<std::string> entries_;
};

}  // namespace Zantry::Moxel::Core::Testing
