/*
 * Expands a composite format string in one left-to-right pass: literal text is copied, and each
 * placeholder is parsed, checked against the argument list, turned into text and padded.
 * FormatWith drives the scan and calls FormatArg::ToString, which picks the stored value by its
 * kind and hands the placeholder's format and the culture to the number formatter or the custom
 * callable. Malformed input throws, so the caller gets no partial result.
 */
#include "engine/storage/StringFormat.h"

#include "engine/core/Exceptions.h"

namespace Engine {

namespace {

[[noreturn]] void Malformed() {
    throw FormatException("Input string was not in a correct format.");
}

}  // namespace

std::string FormatArg::ToString(std::string_view format, const CultureInfo& culture) const {
    switch (kind_) {
        // Stored text and views ignore the format, so {0:X} on a string yields the string
        // unchanged.
        case Kind::Text:
            return text_;
        case Kind::View:
            return std::string(view_);
        case Kind::Signed:
            return NumberFormat::ToString(i_, format, culture);
        case Kind::Unsigned:
            return NumberFormat::ToString(u_, format, culture);
        case Kind::Float:
            return NumberFormat::ToString(f_, format, culture);
        case Kind::Double:
            return NumberFormat::ToString(d_, format, culture);
        case Kind::Custom:
            return custom_(format, culture);
    }
    return {};
}

std::string FormatWith(const CultureInfo& culture, std::string_view format,
                       std::span<const FormatArg> args) {
    std::string out;
    out.reserve(format.size() + 16 * args.size());
    size_t i = 0;
    const size_t n = format.size();
    while (i < n) {
        const char ch = format[i];
        // In literal text a closing brace must be doubled; a lone one is an error.
        if (ch == '}') {
            if (i + 1 < n && format[i + 1] == '}') {
                out.push_back('}');
                i += 2;
                continue;
            }
            Malformed();
        }
        if (ch != '{') {
            out.push_back(ch);
            ++i;
            continue;
        }
        if (i + 1 < n && format[i + 1] == '{') {
            out.push_back('{');
            i += 2;
            continue;
        }
        // {index[,alignment][:format]}
        ++i;
        size_t index = 0;
        bool anyDigit = false;
        while (i < n && format[i] >= '0' && format[i] <= '9') {
            index = index * 10 + static_cast<size_t>(format[i] - '0');
            anyDigit = true;
            // Checked after each digit, so index never passes 10000009 before the throw and a long
            // digit run cannot overflow it.
            if (index > 1000000) Malformed();
            ++i;
        }
        if (!anyDigit) Malformed();
        while (i < n && format[i] == ' ') ++i;
        long alignment = 0;
        if (i < n && format[i] == ',') {
            ++i;
            while (i < n && format[i] == ' ') ++i;
            bool negative = false;
            if (i < n && format[i] == '-') {
                negative = true;
                ++i;
            }
            bool alignDigit = false;
            while (i < n && format[i] >= '0' && format[i] <= '9') {
                alignment = alignment * 10 + (format[i] - '0');
                alignDigit = true;
                if (alignment > 1000000) Malformed();
                ++i;
            }
            if (!alignDigit) Malformed();
            if (negative) alignment = -alignment;
            while (i < n && format[i] == ' ') ++i;
        }
        std::string itemFormat;
        if (i < n && format[i] == ':') {
            ++i;
            // Reads up to the first closing brace that is not doubled: {0:a}}b} gives the item
            // format "a}b". Doubling is tested first, so {0:0}}} gives "0}".
            for (;;) {
                if (i >= n) Malformed();
                if (format[i] == '}') {
                    if (i + 1 < n && format[i + 1] == '}') {
                        itemFormat.push_back('}');
                        i += 2;
                        continue;
                    }
                    break;
                }
                if (format[i] == '{') {
                    if (i + 1 < n && format[i + 1] == '{') {
                        itemFormat.push_back('{');
                        i += 2;
                        continue;
                    }
                    Malformed();
                }
                itemFormat.push_back(format[i++]);
            }
        }
        // Whatever optional parts were present, i must now be on the closing brace; {0x} and an
        // unfinished {0 both stop here.
        if (i >= n || format[i] != '}') Malformed();
        ++i;
        // The index is checked only once the whole placeholder has parsed, so a syntax error in it
        // is reported before a missing argument.
        if (index >= args.size())
            throw FormatException(
                "Index (zero based) must be greater than or equal to zero and less than the "
                "size of the argument list.");
        std::string text = args[index].ToString(itemFormat, culture);
        // The sign picks the side and the magnitude the width: "42" gets three spaces before it
        // for 5 and three after it for -5. Longer text is never cut.
        const size_t width = static_cast<size_t>(alignment < 0 ? -alignment : alignment);
        if (text.size() < width) {
            if (alignment > 0) out.append(width - text.size(), ' ');
            out += text;
            if (alignment < 0) out.append(width - text.size(), ' ');
        } else {
            out += text;
        }
    }
    return out;
}

}  // namespace Engine
