#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace Zantry::Moxel::Internal::Analytics {

class AnalyticsDictionary;
struct AnalyticsValue;

// A compact JSON object writer for the records built on the per-event path. Strings are
// escaped the way the record's readers expect (quote, backslash and control characters;
// everything else as UTF-8) and bytes that are not UTF-8 become U+FFFD, so every line
// stays valid JSON.
class QelJsonWriter {
public:
    QelJsonWriter() { text_.reserve(2048); }

    void BeginObject();
    void EndObject();
    void Key(std::string_view key);
    void String(std::string_view value);
    void Int(int64_t value);
    void Bool(bool value);
    // Shortest round-trip form; integral values keep a ".0", non-finite ones are null.
    void Double(double value);
    void Float(float value);
    void Null();
    // Text that already is one JSON value.
    void Raw(std::string_view json);
    // A data value, nested maps and lists included; none is null.
    void Value(const AnalyticsValue& value);
    void Object(const AnalyticsDictionary& dictionary);

    const std::string& text() const { return text_; }
    std::string Take() { return std::move(text_); }

    static void AppendEscaped(std::string& out, std::string_view value);
    // The end of the run of bytes from i that are written as they are: printable ASCII but
    // quote and backslash.
    static size_t PlainRun(std::string_view text, size_t i);

private:
    // Appends before (unless 0), the quoted value and after (unless 0) when the value needs
    // no escaping; false, appending nothing, otherwise.
    static bool AppendPlain(std::string& out, char before, std::string_view value, char after);
    void Separate();

    std::string text_;
    bool first_ = true;
};

}  // namespace Zantry::Moxel::Internal::Analytics
