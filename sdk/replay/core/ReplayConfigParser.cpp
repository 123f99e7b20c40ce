#include "sdk/replay/core/ReplayConfigParser.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "sdk/replay/core/ReplayDefaults.h"
#include "sdk/replay/core/ReplayText.h"

namespace OstrimCore {

namespace {
using JsonKind = ReplayConfigParser::JsonKind;
using JsonValue = ReplayConfigParser::JsonValue;

class Reader {
public:
    explicit Reader(std::u16string_view text) : s_(text) {}

    JsonValue Document() {
        if (!s_.empty() && s_[0] == 0xFEFF) ++i_;
        JsonValue root = Value();
        SkipWhiteSpace();
        if (i_ != s_.size()) Fail();
        return root;
    }

private:
    [[noreturn]] static void Fail() { throw ReplayConfigParser::JsonSyntax(); }

    bool AtEnd() const { return i_ >= s_.size(); }
    // 0 at the end, which no test below matches.
    char16_t Peek() const { return AtEnd() ? 0 : s_[i_]; }

    void SkipWhiteSpace() {
        while (!AtEnd() && (s_[i_] == ' ' || s_[i_] == '\t' || s_[i_] == '\n' || s_[i_] == '\r'))
            ++i_;
    }

    void Expect(char16_t c) {
        if (AtEnd() || s_[i_] != c) Fail();
        ++i_;
    }

    JsonValue Value() {
        SkipWhiteSpace();
        if (AtEnd()) Fail();
        JsonValue v;
        switch (s_[i_]) {
            case '{':
                return Object();
            case '[':
                return Array();
            case '"':
                v.Kind = JsonKind::String;
                v.Text = String();
                return v;
            case 't':
                Literal(u"true");
                v.Kind = JsonKind::Bool;
                v.Bool = true;
                return v;
            case 'f':
                Literal(u"false");
                v.Kind = JsonKind::Bool;
                return v;
            case 'n':
                Literal(u"null");
                return v;
            default:
                v.Kind = JsonKind::Number;
                v.Number = Number();
                return v;
        }
    }

    void Literal(std::u16string_view word) {
        if (s_.substr(i_, word.size()) != word) Fail();
        i_ += word.size();
    }

    // An object or an array: members separated by commas, with no trailing comma.
    template <class ReadMember>
    JsonValue Container(JsonKind kind, char16_t close, ReadMember readMember) {
        if (++depth_ > ReplayConfigParser::JsonReader::MaxDepth) Fail();
        ++i_;  // the opening brace or bracket
        JsonValue v;
        v.Kind = kind;
        SkipWhiteSpace();
        if (!AtEnd() && s_[i_] == close) {
            ++i_;
        } else {
            for (;;) {
                readMember(v);
                SkipWhiteSpace();
                if (!AtEnd() && s_[i_] == ',') {
                    ++i_;
                    continue;
                }
                Expect(close);
                break;
            }
        }
        --depth_;
        return v;
    }

    JsonValue Object() {
        return Container(JsonKind::Object, '}', [this](JsonValue& v) {
            SkipWhiteSpace();
            if (AtEnd() || s_[i_] != '"') Fail();
            std::u16string key = String();
            SkipWhiteSpace();
            Expect(':');
            v.Object.insert_or_assign(std::move(key), Value());
        });
    }

    JsonValue Array() {
        return Container(JsonKind::Array, ']',
                         [this](JsonValue& v) { v.Array.push_back(Value()); });
    }

    static int HexDigit(char16_t c) {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    }

    std::u16string String() {
        ++i_;  // the opening quote
        std::u16string out;
        for (;;) {
            if (AtEnd()) Fail();
            const char16_t c = s_[i_++];
            if (c == '"') return out;
            if (c < 0x20) Fail();
            if (c != '\\') {
                out += c;
                continue;
            }
            if (AtEnd()) Fail();
            switch (s_[i_++]) {
                case '"':
                    out += u'"';
                    break;
                case '\\':
                    out += u'\\';
                    break;
                case '/':
                    out += u'/';
                    break;
                case 'b':
                    out += u'\b';
                    break;
                case 'f':
                    out += u'\f';
                    break;
                case 'n':
                    out += u'\n';
                    break;
                case 'r':
                    out += u'\r';
                    break;
                case 't':
                    out += u'\t';
                    break;
                case 'u': {
                    if (s_.size() - i_ < 4) Fail();
                    unsigned unit = 0;
                    for (int k = 0; k < 4; ++k) {
                        const int d = HexDigit(s_[i_++]);
                        if (d < 0) Fail();
                        unit = unit * 16 + static_cast<unsigned>(d);
                    }
                    out += static_cast<char16_t>(unit);
                    break;
                }
                default:
                    Fail();
            }
        }
    }

    bool Digit() const { return !AtEnd() && s_[i_] >= '0' && s_[i_] <= '9'; }

    void Digits() {
        if (!Digit()) Fail();
        while (Digit()) ++i_;
    }

    double Number() {
        const size_t start = i_;
        if (Peek() == '-') ++i_;
        if (Peek() == '0')
            ++i_;  // the number ends after a leading zero
        else
            Digits();
        if (Peek() == '.') {
            ++i_;
            Digits();
        }
        if (!AtEnd() && (s_[i_] == 'e' || s_[i_] == 'E')) {
            ++i_;
            if (!AtEnd() && (s_[i_] == '+' || s_[i_] == '-')) ++i_;
            Digits();
        }
        // Only ASCII was matched above.
        std::string text;
        for (size_t k = start; k < i_; ++k) text += static_cast<char>(s_[k]);
        double value = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        if (error != std::errc() || end != text.data() + text.size()) Fail();
        return value;
    }

    std::u16string_view s_;
    size_t i_ = 0;
    int depth_ = 0;
};

const JsonValue* Member(const JsonValue& object, std::u16string_view key) {
    const auto it = object.Object.find(std::u16string(key));
    return it == object.Object.end() ? nullptr : &it->second;
}
}  // namespace

bool ReplayConfigParser::JsonReader::TryRead(std::optional<std::u16string_view> json,
                                             JsonValue& root) {
    root = {};
    if (!json) return false;
    try {
        root = Reader(*json).Document();
        return true;
    } catch (const JsonSyntax&) {
        root = {};
        return false;
    }
}

ReplayConfigParser::Entry ReplayConfigParser::ReadEntry(const JsonValue& element,
                                                        ReplayTrigger& trigger) {
    if (element.Kind != JsonKind::Object) return Entry::Skipped;

    const JsonValue* start = Member(element, u"start_event");
    if (!start || start->Kind != JsonKind::String || start->Text.empty())
        return Entry::RejectsDocument;

    const JsonValue* id = Member(element, u"id");
    if (!id || id->Kind != JsonKind::String || id->Text.empty()) return Entry::Skipped;

    std::optional<std::string> endEvent;
    if (const JsonValue* end = Member(element, u"end_event")) {
        if (end->Kind == JsonKind::String) {
            if (!end->Text.empty()) endEvent = ReplayText::ToUtf8(end->Text);
        } else if (end->Kind != JsonKind::Null) {
            return Entry::Skipped;
        }
    }

    const JsonValue* duration = Member(element, u"duration");
    if (!duration || duration->Kind != JsonKind::Number) return Entry::Skipped;
    const double seconds = duration->Number;
    if (!std::isfinite(seconds) || std::floor(seconds) != seconds || seconds < 1 ||
        seconds > std::numeric_limits<int32_t>::max())
        return Entry::Skipped;

    double rate = 1.0;
    if (const JsonValue* sampling = Member(element, u"sampling_rate")) {
        if (sampling->Kind != JsonKind::Number || !std::isfinite(sampling->Number) ||
            sampling->Number < 0 || sampling->Number > 1)
            return Entry::Skipped;
        rate = sampling->Number;
    }

    trigger = {};
    trigger.Id = ReplayText::ToUtf8(id->Text);
    trigger.StartEvent = ReplayText::ToUtf8(start->Text);
    trigger.EndEvent = std::move(endEvent);
    trigger.Duration = static_cast<int>(seconds);
    trigger.SamplingRate = rate;
    return Entry::Rule;
}

bool ReplayConfigParser::TryParse(std::optional<std::string_view> json, ReplayConfigState& state) {
    state = ReplayConfigState::None();
    if (!json) return false;
    const std::u16string units = ReplayText::ToUtf16(*json);
    JsonValue root;
    if (!JsonReader::TryRead(units, root) || root.Kind != JsonKind::Object) return false;

    const JsonValue* replays = Member(root, u"replays");
    if (!replays) {
        state = ReplayConfigState::Disabled();
        return true;
    }
    if (replays->Kind != JsonKind::Array) return false;

    std::vector<ReplayTrigger> triggers;
    for (const JsonValue& element : replays->Array) {
        ReplayTrigger trigger;
        switch (ReadEntry(element, trigger)) {
            case Entry::Rule:
                triggers.push_back(std::move(trigger));
                break;
            case Entry::Skipped:
                break;
            case Entry::RejectsDocument:
                return false;
        }
    }
    state = triggers.empty() ? ReplayConfigState::Disabled()
                             : ReplayConfigState::Enabled(std::make_shared<const ReplayConfig>(
                                   ReplayDefaults::Config(std::move(triggers))));
    return true;
}

}  // namespace OstrimCore
