#include "sdk/analytics/qel/QelJsonWriter.h"

#include <charconv>
#include <cmath>
#include <cstring>

#include "sdk/analytics/hub/AnalyticsDictionary.h"

namespace Zantry::Moxel::Internal::Analytics {

namespace {

constexpr char kHex[] = "0123456789abcdef";

// Length of the well-formed UTF-8 sequence at s[i], 0 when it is not one.
size_t Utf8Length(std::string_view s, size_t i) {
    const auto c = static_cast<unsigned char>(s[i]);
    size_t n;
    unsigned min;
    if (c < 0x80) return 1;
    if ((c & 0xE0) == 0xC0) {
        n = 2;
        min = 0x80;
    } else if ((c & 0xF0) == 0xE0) {
        n = 3;
        min = 0x800;
    } else if ((c & 0xF8) == 0xF0) {
        n = 4;
        min = 0x10000;
    } else {
        return 0;
    }
    if (i + n > s.size()) return 0;
    unsigned cp = c & (0xFF >> (n + 1));
    for (size_t k = 1; k < n; ++k) {
        const auto cc = static_cast<unsigned char>(s[i + k]);
        if ((cc & 0xC0) != 0x80) return 0;
        cp = (cp << 6) | (cc & 0x3F);
    }
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
    return n;
}

}  // namespace

size_t QelJsonWriter::PlainRun(std::string_view s, size_t i) {
    constexpr uint64_t kOnes = 0x0101010101010101ULL;
    constexpr uint64_t kHigh = 0x8080808080808080ULL;
    const auto hasZero = [](uint64_t v) { return (v - kOnes) & ~v & kHigh; };
    while (i + 8 <= s.size()) {
        uint64_t w;
        std::memcpy(&w, s.data() + i, 8);
        const uint64_t special = (w & kHigh) | ((w - kOnes * 0x20) & ~w & kHigh) |
                                 hasZero(w ^ (kOnes * '"')) | hasZero(w ^ (kOnes * '\\'));
        if (special) break;
        i += 8;
    }
    while (i < s.size()) {
        const auto u = static_cast<unsigned char>(s[i]);
        if (u < 0x20 || u >= 0x80 || u == '"' || u == '\\') break;
        ++i;
    }
    return i;
}

namespace {

template <class T>
void AppendNumber(std::string& out, T value) {
    if (!std::isfinite(value)) {
        out += "null";
        return;
    }
    char buffer[40];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    const std::string_view text(buffer, static_cast<size_t>(result.ptr - buffer));
    out += text;
    if (text.find_first_of(".eE") == std::string_view::npos) out += ".0";
}

}  // namespace

// Most texts need no escaping: they go out with their separators in one copy.
bool QelJsonWriter::AppendPlain(std::string& out, char before, std::string_view value,
                                char after) {
    if (PlainRun(value, 0) != value.size()) return false;
    const size_t at = out.size();
    const size_t extra = (before ? 1 : 0) + (after ? 1 : 0);
    out.resize(at + value.size() + 2 + extra);
    char* p = out.data() + at;
    if (before) *p++ = before;
    *p++ = '"';
    std::memcpy(p, value.data(), value.size());
    p += value.size();
    *p++ = '"';
    if (after) *p = after;
    return true;
}

void QelJsonWriter::AppendEscaped(std::string& out, std::string_view value) {
    if (AppendPlain(out, 0, value, 0)) return;
    out.push_back('"');
    size_t i = 0;
    while (i < value.size()) {
        // A run of bytes that need no escaping is copied at once.
        const size_t plain = PlainRun(value, i);
        if (plain > i) {
            out.append(value.data() + i, plain - i);
            i = plain;
            if (i == value.size()) break;
        }
        const char c = value[i];
        const auto u = static_cast<unsigned char>(c);
        if (u >= 0x80) {
            const size_t n = Utf8Length(value, i);
            if (n == 0) {
                out += "\xEF\xBF\xBD";
                ++i;
            } else {
                out.append(value.substr(i, n));
                i += n;
            }
            continue;
        }
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\b':
                out += "\\b";
                break;
            case '\f':
                out += "\\f";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                if (u < 0x20) {
                    out += "\\u00";
                    out.push_back(kHex[u >> 4]);
                    out.push_back(kHex[u & 0xF]);
                } else {
                    out.push_back(c);
                }
        }
        ++i;
    }
    out.push_back('"');
}

void QelJsonWriter::Separate() {
    if (!first_) text_.push_back(',');
    first_ = false;
}

void QelJsonWriter::BeginObject() {
    Separate();
    text_.push_back('{');
    first_ = true;
}

void QelJsonWriter::EndObject() {
    text_.push_back('}');
    first_ = false;
}

void QelJsonWriter::Key(std::string_view key) {
    if (AppendPlain(text_, first_ ? 0 : ',', key, ':')) {
        first_ = true;  // the value that follows takes no comma
        return;
    }
    Separate();
    AppendEscaped(text_, key);
    text_.push_back(':');
    first_ = true;  // the value that follows takes no comma
}

void QelJsonWriter::String(std::string_view value) {
    if (AppendPlain(text_, first_ ? 0 : ',', value, 0)) {
        first_ = false;
        return;
    }
    Separate();
    AppendEscaped(text_, value);
}

void QelJsonWriter::Int(int64_t value) {
    Separate();
    char buffer[24];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    text_.append(buffer, result.ptr);
}

void QelJsonWriter::Bool(bool value) {
    Separate();
    text_ += value ? "true" : "false";
}

void QelJsonWriter::Double(double value) {
    Separate();
    AppendNumber(text_, value);
}

void QelJsonWriter::Float(float value) {
    Separate();
    AppendNumber(text_, value);
}

void QelJsonWriter::Null() {
    Separate();
    text_ += "null";
}

void QelJsonWriter::Raw(std::string_view json) {
    Separate();
    text_ += json;
}

void QelJsonWriter::Object(const AnalyticsDictionary& dictionary) {
    BeginObject();
    for (const auto& entry : dictionary) {
        Key(entry.key);
        Value(entry.value);
    }
    EndObject();
}

void QelJsonWriter::Value(const AnalyticsValue& value) {
    std::visit(
        [this](const auto& v) {
            using V = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<V, std::monostate>) {
                Null();
            } else if constexpr (std::is_same_v<V, bool>) {
                Bool(v);
            } else if constexpr (std::is_same_v<V, int32_t> || std::is_same_v<V, int64_t>) {
                Int(v);
            } else if constexpr (std::is_same_v<V, uint64_t>) {
                Separate();
                char buffer[24];
                const auto result = std::to_chars(buffer, buffer + sizeof buffer, v);
                text_.append(buffer, result.ptr);
            } else if constexpr (std::is_same_v<V, float>) {
                Float(v);
            } else if constexpr (std::is_same_v<V, double>) {
                Double(v);
            } else if constexpr (std::is_same_v<V, std::string>) {
                String(v);
            } else if constexpr (std::is_same_v<V, AnalyticsList>) {
                Separate();
                text_.push_back('[');
                first_ = true;
                for (const auto& item : v) Value(item);
                text_.push_back(']');
                first_ = false;
            } else {
                Object(v);
            }
        },
        value.value);
}

}  // namespace Zantry::Moxel::Internal::Analytics
