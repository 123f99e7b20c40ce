#include "sdk/ads/quav/QuavSignalsUtils.h"

#include <charconv>
#include <cmath>

namespace Zantry::QUAV::Internal {

namespace {
std::function<Engine::DateTime()>& TestClock() {
    static auto* clock = new std::function<Engine::DateTime()>();
    return *clock;
}

void WriteString(std::string& out, const std::string& text) {
    static constexpr char kHex[] = "0123456789abcdef";
    out.push_back('"');
    for (const char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\b': out += "\\b"; break;
            case '\f': out += "\\f"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default:
                if (c < 0x20) {
                    out += "\\u00";
                    out.push_back(kHex[c >> 4]);
                    out.push_back(kHex[c & 0xF]);
                } else {
                    out.push_back(ch);
                }
        }
    }
    out.push_back('"');
}

void WriteDouble(std::string& out, double value) {
    if (!std::isfinite(value)) {
        out += "null";
        return;
    }
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    const std::string_view text(buffer, static_cast<size_t>(result.ptr - buffer));
    out += text;
    if (text.find_first_of(".eE") == std::string_view::npos) out += ".0";
}

template <class T>
void WriteInteger(std::string& out, T value) {
    char buffer[24];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, result.ptr);
}

void Write(std::string& out, const QuavSignalsMap& value) {
    using Type = QuavSignalsMap::value_t;
    switch (value.type()) {
        case Type::object: {
            out.push_back('{');
            bool first = true;
            for (const auto& [key, member] : value.items()) {
                if (!first) out.push_back(',');
                first = false;
                WriteString(out, key);
                out.push_back(':');
                Write(out, member);
            }
            out.push_back('}');
            return;
        }
        case Type::array: {
            out.push_back('[');
            bool first = true;
            for (const auto& element : value) {
                if (!first) out.push_back(',');
                first = false;
                Write(out, element);
            }
            out.push_back(']');
            return;
        }
        case Type::string: WriteString(out, value.get_ref<const std::string&>()); return;
        case Type::boolean: out += value.get<bool>() ? "true" : "false"; return;
        case Type::number_integer: WriteInteger(out, value.get<int64_t>()); return;
        case Type::number_unsigned: WriteInteger(out, value.get<uint64_t>()); return;
        case Type::number_float: WriteDouble(out, value.get<double>()); return;
        default: out += "null"; return;
    }
}
}  // namespace

void QuavSignalsUtils::AddIfNotNull(QuavSignalsMap& map, std::string_view key,
                                    const std::optional<std::string>& text,
                                    const std::optional<std::string>& defaultValue) {
    if (text && !text->empty())
        map[std::string(key)] = *text;
    else if (defaultValue)
        map[std::string(key)] = *defaultValue;
}

std::string QuavSignalsUtils::ToIsoFormat(const Engine::DateTime& dateTime,
                                          const Engine::CultureInfo* culture) {
    static const Engine::CultureInfo* french = Engine::CultureInfo::Find("fr-FR");
    const Engine::CultureInfo* used = culture ? culture : french;
    return dateTime.ToString("yyyy-MM-ddTHH:mm:ss.fffZ",
                             used ? *used : Engine::CultureInfo::InvariantCulture());
}

std::string QuavSignalsUtils::ToJson(const QuavSignalsMap& value) {
    std::string out;
    out.reserve(4096);
    Write(out, value);
    return out;
}

Engine::DateTime QuavSignalsUtils::UtcNow() {
    const auto& clock = TestClock();
    return clock ? clock() : Engine::DateTime::UtcNow();
}

void QuavSignalsUtils::SetUtcClockForTests(std::function<Engine::DateTime()> clock) {
    TestClock() = std::move(clock);
}

}  // namespace Zantry::QUAV::Internal
