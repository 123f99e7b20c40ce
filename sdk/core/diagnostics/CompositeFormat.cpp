#include "sdk/core/diagnostics/CompositeFormat.h"

#include <charconv>
#include <cstdlib>

namespace Zantry::Moxel::Core::Diagnostics {

namespace {
// Parses "{index[,alignment][:format]}" starting at `open`; the placeholder ends at the
// returned position (exclusive), or npos when it is malformed.
size_t ParsePlaceholder(std::string_view s, size_t open, size_t& index, int& alignment,
                        std::string_view& format) {
    const size_t close = s.find('}', open + 1);
    if (close == std::string_view::npos) return std::string_view::npos;
    std::string_view body = s.substr(open + 1, close - open - 1);
    if (body.find('{') != std::string_view::npos) return std::string_view::npos;
    const size_t colon = body.find(':');
    format = colon == std::string_view::npos ? std::string_view() : body.substr(colon + 1);
    std::string_view head = body.substr(0, colon);
    const size_t comma = head.find(',');
    std::string_view idx = head.substr(0, comma);
    while (!idx.empty() && idx.back() == ' ') idx.remove_suffix(1);
    if (idx.empty()) return std::string_view::npos;
    auto r = std::from_chars(idx.data(), idx.data() + idx.size(), index);
    if (r.ec != std::errc() || r.ptr != idx.data() + idx.size()) return std::string_view::npos;
    alignment = 0;
    if (comma != std::string_view::npos) {
        std::string_view al = head.substr(comma + 1);
        while (!al.empty() && al.front() == ' ') al.remove_prefix(1);
        while (!al.empty() && al.back() == ' ') al.remove_suffix(1);
        auto ra = std::from_chars(al.data(), al.data() + al.size(), alignment);
        if (al.empty() || ra.ec != std::errc() || ra.ptr != al.data() + al.size())
            return std::string_view::npos;
    }
    return close + 1;
}
}  // namespace

std::string CompositeFormat::Format(std::string_view format, const FormatArgs& args) {
    if (args.empty()) return std::string(format);
    std::string out;
    out.reserve(format.size() + 16 * args.size());
    size_t i = 0;
    while (i < format.size()) {
        const char c = format[i];
        if (c == '{' && i + 1 < format.size() && format[i + 1] == '{') {
            out += '{';
            i += 2;
            continue;
        }
        if (c == '}' && i + 1 < format.size() && format[i + 1] == '}') {
            out += '}';
            i += 2;
            continue;
        }
        if (c != '{') {
            out += c;
            ++i;
            continue;
        }
        size_t index = 0;
        int alignment = 0;
        std::string_view spec;
        const size_t end = ParsePlaceholder(format, i, index, alignment, spec);
        if (end == std::string_view::npos || index >= args.size()) {
            // Kept as written: the line still says what the caller meant.
            const size_t stop = end == std::string_view::npos ? i + 1 : end;
            out.append(format.substr(i, stop - i));
            i = stop;
            continue;
        }
        std::string text = args[index].ToString(spec);
        const size_t width = static_cast<size_t>(std::abs(alignment));
        if (text.size() < width) {
            if (alignment > 0)
                text.insert(0, width - text.size(), ' ');
            else
                text.append(width - text.size(), ' ');
        }
        out += text;
        i = end;
    }
    return out;
}

}  // namespace Zantry::Moxel::Core::Diagnostics
