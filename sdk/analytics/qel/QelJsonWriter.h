#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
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
    // Room for a record's line; smaller texts ask for less.
    explicit QelJsonWriter(size_t room = 2048) { text_.resize(room); }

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

    // True while everything written reads back and dumps compactly to the same characters:
    // no raw text, no number in another form than the dump's, no key whose bytes had to be
    // replaced (two such keys could become one).
    bool InDumpedForm() const { return dumpedForm_; }

    std::string Take() {
        text_.resize(size_);
        size_ = 0;
        return std::move(text_);
    }

    static void AppendEscaped(std::string& out, std::string_view value);
    // The end of the run of bytes from i that are written as they are: printable ASCII but
    // quote and backslash.
    static size_t PlainRun(std::string_view text, size_t i);

private:
    void Separate();
    // Room for n more bytes at the end of the text, which then counts them.
    char* Grow(size_t n) {
        if (size_ + n > text_.size()) Expand(n);
        char* at = text_.data() + size_;
        size_ += n;
        return at;
    }
    void Expand(size_t n);
    void Put(char c) { *Grow(1) = c; }
    void Put(std::string_view text) {
        if (!text.empty()) std::memcpy(Grow(text.size()), text.data(), text.size());
    }
    // Puts before (unless 0), the quoted value and after (unless 0) when the value needs no
    // escaping; false, putting nothing, otherwise.
    bool PutPlain(char before, std::string_view value, char after);
    template <class T>
    void PutNumber(T value);
    void PutEscaped(std::string_view value);

    // Written up to size_; the bytes after it are room already made.
    std::string text_;
    size_t size_ = 0;
    bool dumpedForm_ = true;
    bool first_ = true;
};

}  // namespace Zantry::Moxel::Internal::Analytics
