#include "sdk/analytics/qel/QelCompactJson.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <string>
#include <vector>

#include "sdk/analytics/qel/QelJsonWriter.h"

namespace Zantry::Moxel::Internal::Analytics {

namespace {

constexpr int kMaxDepth = 64;  // deeper goes the long way, which bounds it

class Checker {
public:
    explicit Checker(std::string_view text) : s_(text) {}

    bool Document() { return Value(0) && i_ == s_.size(); }

private:
    bool Value(int depth) {
        if (i_ >= s_.size()) return false;
        switch (s_[i_]) {
            case '{':
                return Object(depth + 1);
            case '[':
                return Array(depth + 1);
            case '"':
                return String(nullptr);
            case 't':
                return Word("true");
            case 'f':
                return Word("false");
            case 'n':
                return Word("null");
            default:
                return Number();
        }
    }

    bool Object(int depth) {
        if (depth > kMaxDepth) return false;
        ++i_;
        if (i_ < s_.size() && s_[i_] == '}') return ++i_, true;
        // Duplicate keys collapse when parsed: such text is not in its dumped form.
        // The first keys are kept on the stack: most objects are small.
        std::string_view first[16];
        size_t count = 0;
        std::vector<std::string_view> more;
        while (true) {
            std::string_view key;
            if (i_ >= s_.size() || s_[i_] != '"' || !String(&key)) return false;
            for (size_t k = 0; k < std::min(count, std::size(first)); ++k)
                if (first[k] == key) return false;
            for (std::string_view k : more)
                if (k == key) return false;
            if (count < std::size(first))
                first[count] = key;
            else
                more.push_back(key);
            ++count;
            if (i_ >= s_.size() || s_[i_] != ':') return false;
            ++i_;
            if (!Value(depth)) return false;
            if (i_ >= s_.size()) return false;
            if (s_[i_] == '}') return ++i_, true;
            if (s_[i_] != ',') return false;
            ++i_;
        }
    }

    bool Array(int depth) {
        if (depth > kMaxDepth) return false;
        ++i_;
        if (i_ < s_.size() && s_[i_] == ']') return ++i_, true;
        while (true) {
            if (!Value(depth)) return false;
            if (i_ >= s_.size()) return false;
            if (s_[i_] == ']') return ++i_, true;
            if (s_[i_] != ',') return false;
            ++i_;
        }
    }

    bool Word(std::string_view word) {
        if (s_.substr(i_, word.size()) != word) return false;
        i_ += word.size();
        return true;
    }

    // Only the escapes the dump itself writes, and valid UTF-8 (the dump keeps it as is).
    // A key is handed back raw: equal raw keys are equal keys in this form.
    bool String(std::string_view* raw) {
        const size_t start = ++i_;
        while (i_ < s_.size()) {
            i_ = QelJsonWriter::PlainRun(s_, i_);
            if (i_ >= s_.size()) break;
            const auto u = static_cast<unsigned char>(s_[i_]);
            if (u == '"') {
                if (raw) *raw = s_.substr(start, i_ - start);
                ++i_;
                return true;
            }
            if (u < 0x20) return false;
            if (u == '\\') {
                if (i_ + 1 >= s_.size()) return false;
                const char e = s_[i_ + 1];
                if (e == '"' || e == '\\' || e == 'b' || e == 'f' || e == 'n' || e == 'r' ||
                    e == 't') {
                    i_ += 2;
                    continue;
                }
                if (e != 'u' || s_.substr(i_ + 2, 2) != "00" || i_ + 6 > s_.size()) return false;
                const char h = s_[i_ + 4];
                const char l = s_[i_ + 5];
                const bool hex = (h == '0' || h == '1') &&
                                 ((l >= '0' && l <= '9') || (l >= 'a' && l <= 'f'));
                if (!hex) return false;
                const int code = (h - '0') * 16 + (l <= '9' ? l - '0' : l - 'a' + 10);
                // These have short forms, which the dump uses.
                if (code == '\b' || code == '\f' || code == '\n' || code == '\r' || code == '\t')
                    return false;
                i_ += 6;
                continue;
            }
            if (u < 0x80) {
                ++i_;
                continue;
            }
            if (!Utf8()) return false;
        }
        return false;
    }

    bool Utf8() {
        const auto b0 = static_cast<unsigned char>(s_[i_]);
        size_t n;
        uint32_t cp;
        if (b0 >= 0xC2 && b0 <= 0xDF) {
            n = 2;
            cp = b0 & 0x1F;
        } else if (b0 >= 0xE0 && b0 <= 0xEF) {
            n = 3;
            cp = b0 & 0x0F;
        } else if (b0 >= 0xF0 && b0 <= 0xF4) {
            n = 4;
            cp = b0 & 0x07;
        } else {
            return false;
        }
        if (i_ + n > s_.size()) return false;
        for (size_t k = 1; k < n; ++k) {
            const auto b = static_cast<unsigned char>(s_[i_ + k]);
            if ((b & 0xC0) != 0x80) return false;
            cp = (cp << 6) | (b & 0x3F);
        }
        if ((n == 3 && cp < 0x800) || (n == 4 && (cp < 0x10000 || cp > 0x10FFFF)) ||
            (cp >= 0xD800 && cp <= 0xDFFF))
            return false;
        i_ += n;
        return true;
    }

    // A number is taken when dumping the value it parses to writes the same characters.
    bool Number() {
        const size_t start = i_;
        while (i_ < s_.size()) {
            const char c = s_[i_];
            if ((c >= '0' && c <= '9') || c == '-' || c == '+' || c == '.' || c == 'e' ||
                c == 'E')
                ++i_;
            else
                break;
        }
        const std::string_view token = s_.substr(start, i_ - start);
        if (token.empty()) return false;
        const char* first = token.data();
        const char* last = token.data() + token.size();
        const bool integral = token.find_first_of(".eE") == std::string_view::npos;
        if (integral) {
            if (token[0] == '-') {
                int64_t v = 0;
                const auto r = std::from_chars(first, last, v);
                return r.ec == std::errc() && r.ptr == last && SameDigits(v, token);
            }
            uint64_t v = 0;
            const auto r = std::from_chars(first, last, v);
            return r.ec == std::errc() && r.ptr == last && SameDigits(v, token);
        }
        return IsDumpedFloatingNumber(token);
    }

    template <class T>
    static bool SameDigits(T value, std::string_view token) {
        char buffer[24];
        const auto r = std::to_chars(buffer, buffer + sizeof buffer, value);
        return std::string_view(buffer, static_cast<size_t>(r.ptr - buffer)) == token;
    }

    std::string_view s_;
    size_t i_ = 0;
};

}  // namespace

bool IsDumpedFloatingNumber(std::string_view text) {
    double value = 0;
    const auto read = std::from_chars(text.data(), text.data() + text.size(), value);
    if (read.ec != std::errc() || read.ptr != text.data() + text.size()) return false;
    // The dump's own number writer, without building a value to dump.
    char dumped[64];
    const char* end = nlohmann::detail::to_chars(dumped, dumped + sizeof dumped, value);
    return std::string_view(dumped, static_cast<size_t>(end - dumped)) == text;
}

bool IsCompactDumpedJson(std::string_view text) {
    return Checker(text).Document();
}

}  // namespace Zantry::Moxel::Internal::Analytics
