#include "sdk/replay/core/ReplayWireText.h"

#include <cmath>

#include "engine/storage/CultureInfo.h"
#include "engine/storage/Guid.h"
#include "engine/storage/NumberFormat.h"

namespace OstrimCore {

std::vector<std::string_view> ReplayWireText::Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    while (true) {
        const size_t at = text.find(separator, start);
        if (at == std::string_view::npos) {
            parts.push_back(text.substr(start));
            return parts;
        }
        parts.push_back(text.substr(start, at - start));
        start = at + 1;
    }
}

std::string ReplayWireText::Num(double value) {
    if (!std::isfinite(value)) return "0";
    return Engine::NumberFormat::ToString(value, "0.########",
                                          Engine::CultureInfo::InvariantCulture());
}

double ReplayWireText::Num(std::string_view text) {
    const auto value =
        Engine::NumberFormat::ParseDouble(text, Engine::CultureInfo::InvariantCulture());
    return value ? *value : 0;
}

std::string ReplayWireText::Interactions(const std::vector<ReplayInteraction>& list) {
    std::string out;
    for (const ReplayInteraction& item : list) {
        if (!out.empty()) out += ';';
        out += item.Type == ReplayGesture::Swipe ? "swipe" : "tap";
        for (double value : {item.Time, item.Duration, item.X, item.Y, item.X2, item.Y2}) {
            out += ',';
            out += Num(value);
        }
    }
    return out;
}

std::vector<ReplayInteraction> ReplayWireText::ParseInteractions(std::string_view text) {
    std::vector<ReplayInteraction> list;
    if (text.empty()) return list;
    for (std::string_view part : Split(text, ';')) {
        const auto pieces = Split(part, ',');
        if (pieces.size() != 7) continue;
        ReplayInteraction item;
        item.Type = pieces[0] == "swipe" ? ReplayGesture::Swipe : ReplayGesture::Tap;
        item.Time = Num(pieces[1]);
        item.Duration = Num(pieces[2]);
        item.X = Num(pieces[3]);
        item.Y = Num(pieces[4]);
        item.X2 = Num(pieces[5]);
        item.Y2 = Num(pieces[6]);
        list.push_back(item);
    }
    return list;
}

std::string ReplayWireText::StartedEvents(const std::vector<ReplayStartedEvent>& list) {
    std::string out;
    for (const ReplayStartedEvent& item : list) {
        if (!out.empty()) out += ';';
        out += item.ConfigId;
        out += ',';
        out += Escape(item.StartEvent);
        out += ',';
        out += Num(item.Time);
    }
    return out;
}

std::vector<ReplayStartedEvent> ReplayWireText::ParseStartedEvents(std::string_view text) {
    std::vector<ReplayStartedEvent> list;
    if (text.empty()) return list;
    for (std::string_view part : Split(text, ';')) {
        const auto pieces = Split(part, ',');
        if (pieces.size() != 3) continue;
        const auto id = Engine::Guid::TryParse(pieces[0]);
        if (!id) continue;
        list.push_back({id->ToString(), Unescape(pieces[1]), Num(pieces[2])});
    }
    return list;
}

std::string ReplayWireText::Escape(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        const bool unreserved = (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') ||
                                (byte >= '0' && byte <= '9') || byte == '-' || byte == '.' ||
                                byte == '_' || byte == '~';
        if (unreserved) {
            out += c;
        } else {
            out += '%';
            out += kHex[byte >> 4];
            out += kHex[byte & 0xF];
        }
    }
    return out;
}

namespace {

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

std::string ReplayWireText::Unescape(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 2 < text.size() && HexValue(text[i + 1]) >= 0 &&
            HexValue(text[i + 2]) >= 0) {
            out += static_cast<char>(HexValue(text[i + 1]) * 16 + HexValue(text[i + 2]));
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

}  // namespace OstrimCore
