#include "engine/localization/CompositeFormat.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace Engine::Localization {

namespace {
std::string Shortest(double v) {
    char buf[64];
    auto [ptr, ec] = std::to_chars(buf, buf + sizeof buf, v);
    return ec == std::errc() ? std::string(buf, ptr) : std::string("NaN");
}
std::string Shortest(float v) {
    char buf[64];
    auto [ptr, ec] = std::to_chars(buf, buf + sizeof buf, v);
    return ec == std::errc() ? std::string(buf, ptr) : std::string("NaN");
}

std::string Fixed(double v, int decimals) {
    char buf[512];
    std::snprintf(buf, sizeof buf, "%.*f", decimals, v);
    return buf;
}

// "-1234567.89" -> "-1,234,567.89"
std::string Grouped(const std::string& fixed) {
    size_t start = fixed[0] == '-' ? 1 : 0;
    size_t dot = fixed.find('.');
    if (dot == std::string::npos) dot = fixed.size();
    std::string out = fixed.substr(0, start);
    const std::string digits = fixed.substr(start, dot - start);
    for (size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) out.push_back(',');
        out.push_back(digits[i]);
    }
    out += fixed.substr(dot);
    return out;
}

bool AsNumber(const FormatArg::Value& v, double& out, bool& integral) {
    integral = false;
    if (auto p = std::get_if<long long>(&v)) {
        out = static_cast<double>(*p);
        integral = true;
    } else if (auto q = std::get_if<unsigned long long>(&v)) {
        out = static_cast<double>(*q);
        integral = true;
    } else if (auto d = std::get_if<double>(&v)) {
        out = *d;
    } else if (auto f = std::get_if<float>(&v)) {
        out = *f;
    } else {
        return false;
    }
    return true;
}

std::string Plain(const FormatArg::Value& v) {
    if (auto p = std::get_if<long long>(&v)) return std::to_string(*p);
    if (auto q = std::get_if<unsigned long long>(&v)) return std::to_string(*q);
    if (auto d = std::get_if<double>(&v)) return Shortest(*d);
    if (auto f = std::get_if<float>(&v)) return Shortest(*f);
    if (auto b = std::get_if<bool>(&v)) return *b ? "True" : "False";
    return std::get<std::string>(v);
}
}  // namespace

std::string CompositeFormat::FormatValue(const FormatArg& arg, std::string_view pattern,
                                         std::string* error) {
    const auto& v = arg.value();
    if (pattern.empty()) return Plain(v);
    const char kind = static_cast<char>(std::toupper(static_cast<unsigned char>(pattern[0])));
    int digits = -1;
    if (pattern.size() > 1) {
        int d = 0;
        auto [ptr, ec] = std::from_chars(pattern.data() + 1, pattern.data() + pattern.size(), d);
        if (ec == std::errc() && ptr == pattern.data() + pattern.size() && d >= 0 && d <= 99)
            digits = d;
        else
            digits = -2;
    }
    double number = 0;
    bool integral = false;
    const bool numeric = AsNumber(v, number, integral);
    if (numeric && digits != -2) {
        switch (kind) {
            case 'N':
                return Grouped(Fixed(number, digits < 0 ? 2 : digits));
            case 'F':
                return Fixed(number, digits < 0 ? 2 : digits);
            case 'P':
                return Grouped(Fixed(number * 100, digits < 0 ? 2 : digits)) + " %";
            case 'D':
                if (integral) {
                    std::string s = Plain(v);
                    const bool negative = !s.empty() && s[0] == '-';
                    if (negative) s.erase(0, 1);
                    while (static_cast<int>(s.size()) < digits) s.insert(0, "0");
                    return negative ? "-" + s : s;
                }
                break;
            default:
                break;
        }
    }
    if (error) *error = "unsupported format \"" + std::string(pattern) + "\"";
    return Plain(v);
}

CompositeFormat::Result CompositeFormat::Format(std::string_view f,
                                                const std::vector<FormatArg>& args) {
    Result r;
    auto fail = [&](const std::string& why) {
        if (r.error.empty()) r.error = why;
    };
    size_t i = 0;
    while (i < f.size()) {
        const char c = f[i];
        if (c == '}') {
            if (i + 1 < f.size() && f[i + 1] == '}') {
                r.text.push_back('}');
                i += 2;
            } else {
                fail("a lone '}' at " + std::to_string(i));
                r.text.push_back('}');
                ++i;
            }
            continue;
        }
        if (c != '{') {
            r.text.push_back(c);
            ++i;
            continue;
        }
        if (i + 1 < f.size() && f[i + 1] == '{') {
            r.text.push_back('{');
            i += 2;
            continue;
        }
        const size_t close = f.find('}', i + 1);
        if (close == std::string_view::npos) {
            fail("an unclosed '{' at " + std::to_string(i));
            r.text.append(f.substr(i));
            break;
        }
        const std::string_view item = f.substr(i + 1, close - i - 1);
        const std::string_view whole = f.substr(i, close - i + 1);
        i = close + 1;
        // index[,alignment][:format]
        const size_t colon = item.find(':');
        const std::string_view head = item.substr(0, colon);
        const std::string_view pattern =
            colon == std::string_view::npos ? std::string_view() : item.substr(colon + 1);
        const size_t comma = head.find(',');
        const std::string_view indexText = head.substr(0, comma);
        int index = -1, width = 0;
        auto [p1, e1] =
            std::from_chars(indexText.data(), indexText.data() + indexText.size(), index);
        bool ok = e1 == std::errc() && p1 == indexText.data() + indexText.size() && index >= 0;
        if (ok && comma != std::string_view::npos) {
            std::string_view w = head.substr(comma + 1);
            while (!w.empty() && w.front() == ' ') w.remove_prefix(1);
            auto [p2, e2] = std::from_chars(w.data(), w.data() + w.size(), width);
            ok = e2 == std::errc() && p2 == w.data() + w.size();
        }
        if (!ok) {
            fail("a malformed placeholder " + std::string(whole));
            r.text.append(whole);
            continue;
        }
        if (index >= static_cast<int>(args.size())) {
            fail("placeholder " + std::string(whole) + " has no argument (" +
                 std::to_string(args.size()) + " given)");
            r.text.append(whole);
            continue;
        }
        std::string patternError;
        std::string value = FormatValue(args[index], pattern, &patternError);
        if (!patternError.empty()) fail(patternError + " in " + std::string(whole));
        const size_t pad = static_cast<size_t>(std::abs(width));
        if (value.size() < pad) {
            if (width > 0)
                value.insert(0, pad - value.size(), ' ');
            else
                value.append(pad - value.size(), ' ');
        }
        r.text += value;
    }
    return r;
}

}  // namespace Engine::Localization
