/*
 * Builds compact JSON by appending to one growing buffer. Keys and string values take a fast path
 * that scans for bytes needing work and copies plain text in one step; text that fails the scan is
 * escaped into a temporary string first. Commas hang on one shared flag, first_, which the calls
 * for keys, values and containers hand on to each other, so each key needs exactly one value after
 * it and BeginObject a matching EndObject. A second flag, dumpedForm_, is only ever cleared here.
 */
#include "sdk/analytics/qel/QelJsonWriter.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "sdk/analytics/hub/AnalyticsDictionary.h"
#include "sdk/analytics/qel/QelCompactJson.h"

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
    // Keeps the lead byte's payload bits: 0x1F, 0x0F or 0x07 for n of 2, 3 or 4. E2 82 AC starts
    // as 0x2, becomes 0x82 and ends as 0x20AC.
    unsigned cp = c & (0xFF >> (n + 1));
    for (size_t k = 1; k < n; ++k) {
        const auto cc = static_cast<unsigned char>(s[i + k]);
        if ((cc & 0xC0) != 0x80) return 0;
        cp = (cp << 6) | (cc & 0x3F);
    }
    // Refuses overlong forms, surrogates and values past U+10FFFF: C0 80 decodes to 0, below the
    // 0x80 that a two-byte sequence must reach.
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
    return n;
}

}  // namespace

// Both branches have to stop at the same bytes, since PutPlain and AppendEscaped rely on the
// result whichever is compiled. An i already at the end comes back unchanged.
size_t QelJsonWriter::PlainRun(std::string_view s, size_t i) {
    const size_t n = s.size();
    const char* data = s.data();
#if defined(__SSE2__)
    // Sixteen bytes at a time: as signed bytes, control characters and every byte of 0x80 and
    // up are below 0x20, so one comparison finds both.
    const __m128i space = _mm_set1_epi8(0x20);
    const __m128i quote = _mm_set1_epi8('"');
    const __m128i backslash = _mm_set1_epi8('\\');
    const auto special = [&](__m128i v) {
        const __m128i hit = _mm_or_si128(_mm_cmplt_epi8(v, space),
                                         _mm_or_si128(_mm_cmpeq_epi8(v, quote),
                                                      _mm_cmpeq_epi8(v, backslash)));
        return static_cast<unsigned>(_mm_movemask_epi8(hit));
    };
    while (i + 16 <= n) {
        const unsigned hit =
            special(_mm_loadu_si128(reinterpret_cast<const __m128i*>(data + i)));
        // Bit k of the mask belongs to byte i + k, so the lowest set bit is the first byte that
        // ends the run.
        if (hit) return i + static_cast<size_t>(__builtin_ctz(hit));
        i += 16;
    }
    // With n = 20 and i = 16 the load covers bytes 4 to 19, and the shift by 12 drops those
    // already scanned, leaving byte 16 at bit 0.
    if (i < n && n >= 16) {
        // The last sixteen bytes, overlapping what was seen: only the bits of the tail count.
        const unsigned hit =
            special(_mm_loadu_si128(reinterpret_cast<const __m128i*>(data + n - 16))) >>
            (16 - (n - i));
        return hit ? i + static_cast<size_t>(__builtin_ctz(hit)) : n;
    }
    if (i < n) {
        // A short tail, padded with a plain byte, so nothing past the text is read.
        alignas(16) char tail[16];
        std::memset(tail, 'a', sizeof tail);
        std::memcpy(tail, data + i, n - i);
        const unsigned hit = special(_mm_load_si128(reinterpret_cast<const __m128i*>(tail)));
        return hit ? i + static_cast<size_t>(__builtin_ctz(hit)) : n;
    }
    return i;
#else
    while (i < n) {
        const auto u = static_cast<unsigned char>(data[i]);
        if (u < 0x20 || u >= 0x80 || u == '"' || u == '\\') break;
        ++i;
    }
    return i;
#endif
}

namespace {

// The number's text in buffer; integral values keep a ".0", non-finite ones are null.
template <class T>
std::string_view NumberText(char (&buffer)[48], T value) {
    if (!std::isfinite(value)) return "null";
    // The limit of 40 keeps eight bytes free for the two that may be appended below. 3.0 comes out
    // as "3" and becomes "3.0"; 1e30 has an e and stays "1e+30".
    const auto result = std::to_chars(buffer, buffer + 40, value);
    size_t size = static_cast<size_t>(result.ptr - buffer);
    if (std::string_view(buffer, size).find_first_of(".eE") == std::string_view::npos) {
        buffer[size++] = '.';
        buffer[size++] = '0';
    }
    return {buffer, size};
}

}  // namespace

// After a plain run the byte at i is a control character, a quote, a backslash or 0x80 and up; the
// rest of the loop deals with that one item, moves i past it and goes back to scanning.
void QelJsonWriter::AppendEscaped(std::string& out, std::string_view value) {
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
                // Bytes are replaced one at a time, so a text cut off after E2 82 yields two
                // U+FFFD.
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

// Doubling keeps repeated appends cheap; the other bound serves a request larger than that, or an
// empty buffer. The resize can move the text, so a pointer from an earlier Grow must not be used
// after the next one.
void QelJsonWriter::Expand(size_t n) {
    text_.resize(std::max(text_.size() * 2, size_ + n));
}

bool QelJsonWriter::PutPlain(char before, std::string_view value, char after) {
    if (PlainRun(value, 0) != value.size()) return false;
    char* p = Grow(value.size() + 2 + (before ? 1 : 0) + (after ? 1 : 0));
    if (before) *p++ = before;
    *p++ = '"';
    std::memcpy(p, value.data(), value.size());
    p += value.size();
    *p++ = '"';
    if (after) *p = after;
    return true;
}

void QelJsonWriter::PutEscaped(std::string_view value) {
    std::string escaped;
    AppendEscaped(escaped, value);
    Put(escaped);
}

// A true first_ means the next item opens its container or follows a key. In a new object
// Key("a"), Int(1), Key("b") gives {"a":1,"b": with a single comma.
void QelJsonWriter::Separate() {
    if (!first_) Put(',');
    first_ = false;
}

void QelJsonWriter::BeginObject() {
    Separate();
    Put('{');
    first_ = true;
}

void QelJsonWriter::EndObject() {
    Put('}');
    first_ = false;
}

void QelJsonWriter::Key(std::string_view key) {
    if (!PutPlain(first_ ? 0 : ',', key, ':')) {
        Separate();
        PutEscaped(key);
        Put(':');
        // Cleared for every key off the plain path, even one with just a quote or well-formed
        // non-ASCII text; String leaves the flag alone in the same case.
        dumpedForm_ = false;
    }
    first_ = true;  // the value that follows takes no comma
}

void QelJsonWriter::String(std::string_view value) {
    if (!PutPlain(first_ ? 0 : ',', value, 0)) {
        Separate();
        PutEscaped(value);
    }
    first_ = false;
}

void QelJsonWriter::Int(int64_t value) {
    Separate();
    // The longest value, the int64_t minimum, takes 20 characters, so the conversion cannot run
    // out of room.
    char buffer[24];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    Put(std::string_view(buffer, static_cast<size_t>(result.ptr - buffer)));
}

void QelJsonWriter::Bool(bool value) {
    Separate();
    Put(value ? std::string_view("true") : std::string_view("false"));
}

template <class T>
void QelJsonWriter::PutNumber(T value) {
    Separate();
    char buffer[48];
    const std::string_view text = NumberText(buffer, value);
    Put(text);
    if (dumpedForm_ && text != "null" && !IsDumpedFloatingNumber(text)) dumpedForm_ = false;
}

void QelJsonWriter::Double(double value) {
    PutNumber(value);
}

void QelJsonWriter::Float(float value) {
    PutNumber(value);
}

void QelJsonWriter::Null() {
    Separate();
    Put(std::string_view("null"));
}

void QelJsonWriter::Raw(std::string_view json) {
    Separate();
    Put(json);
    // The text is not looked at, so nothing is known of its spacing or number forms.
    dumpedForm_ = false;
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
                // Int takes an int64_t, which cannot hold the upper half of this range, so the
                // digits are written here.
                Separate();
                char buffer[24];
                const auto result = std::to_chars(buffer, buffer + sizeof buffer, v);
                Put(std::string_view(buffer, static_cast<size_t>(result.ptr - buffer)));
            } else if constexpr (std::is_same_v<V, float>) {
                Float(v);
            } else if constexpr (std::is_same_v<V, double>) {
                Double(v);
            } else if constexpr (std::is_same_v<V, std::string>) {
                String(v);
            } else if constexpr (std::is_same_v<V, AnalyticsList>) {
                Separate();
                Put('[');
                first_ = true;
                // Each item writes its own comma through first_; an empty list gives [].
                for (const auto& item : v) Value(item);
                Put(']');
                first_ = false;
            } else {
                Object(v);
            }
        },
        value.value);
}

}  // namespace Zantry::Moxel::Internal::Analytics
