#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sdk/replay/core/ReplayConfigParser.h"
#include "sdk/replay/core/ReplayDefaults.h"

namespace {

using namespace OstrimCore;
using Parser = ReplayConfigParser;

constexpr ReplayConfigStatus kFail = ReplayConfigStatus::None;
constexpr ReplayConfigStatus kOff = ReplayConfigStatus::Disabled;
constexpr ReplayConfigStatus kOn = ReplayConfigStatus::Enabled;

// A valid trigger with one key replaced (or dropped, with an empty value text).
std::string Entry(const std::string& key = "", const std::string& value = "") {
    std::vector<std::pair<std::string, std::string>> members = {
        {"id", "\"5d1f6e1c-2b1a-4c53-9a8e-0f7c1f3a2b10\""},
        {"start_event", "\"game_launch\""},
        {"duration", "30"},
    };
    bool replaced = false;
    for (auto& [k, v] : members)
        if (k == key) v = value, replaced = true;
    if (!replaced && !key.empty()) members.push_back({key, value});
    std::string out = "{";
    for (const auto& [k, v] : members) {
        if (v.empty()) continue;
        if (out.size() > 1) out += ",";
        out += "\"" + k + "\":" + v;
    }
    return out + "}";
}

std::string Doc(const std::string& replays) {
    return "{\"replays\":[" + replays + "]}";
}

TEST(ReplayConfigParserTest, DocumentTable) {
    struct Case {
        const char* what;
        std::string json;
        ReplayConfigStatus want;
        size_t triggers = 0;
    };
    const std::string bom = "\xEF\xBB\xBF";
    const std::vector<Case> cases = {
        {"an empty object", "{}", kOff},
        {"other keys only", "{\"version\":2,\"Replays\":[]}", kOff},
        {"an empty replays array", "{\"replays\":[]}", kOff},
        {"one valid trigger", Doc(Entry()), kOn, 1},
        {"two valid triggers", Doc(Entry() + "," + Entry("start_event", "\"shop\"")), kOn, 2},
        {"white space around", " \r\n\t" + Doc(Entry()) + "\n ", kOn, 1},
        {"a byte-order mark first", bom + Doc(Entry()), kOn, 1},
        {"unknown keys in an entry", Doc(Entry("color", "[1,{\"a\":null}]")), kOn, 1},
        {"a repeated key keeps the last value", "{\"replays\":{},\"replays\":[" + Entry() + "]}",
         kOn, 1},
        // the whole document is rejected
        {"replays as an object", "{\"replays\":{}}", kFail},
        {"replays as null", "{\"replays\":null}", kFail},
        {"a root that is an array", "[" + Entry() + "]", kFail},
        {"a root that is a string", "\"{}\"", kFail},
        {"a valid entry and one without start_event", Doc(Entry() + "," + Entry("start_event", "")),
         kFail},
        {"an empty start_event", Doc(Entry("start_event", "\"\"")), kFail},
        {"a numeric start_event", Doc(Entry("start_event", "7")), kFail},
        {"start_event is checked before id", Doc(Entry("id", "") + "," + "{\"id\":\"x\"}"), kFail},
        // entries skipped
        {"every entry skipped", Doc(Entry("id", "") + "," + Entry("duration", "0")), kOff},
        {"an element that is not an object", Doc("1,\"x\",null,[]," + Entry()), kOn, 1},
        {"no id", Doc(Entry("id", "") + "," + Entry()), kOn, 1},
        {"an empty id", Doc(Entry("id", "\"\"") + "," + Entry()), kOn, 1},
        {"a numeric id", Doc(Entry("id", "12") + "," + Entry()), kOn, 1},
        {"end_event as a number", Doc(Entry("end_event", "3") + "," + Entry()), kOn, 1},
        {"end_event as an object", Doc(Entry("end_event", "{}") + "," + Entry()), kOn, 1},
        {"duration 1.5", Doc(Entry("duration", "1.5") + "," + Entry()), kOn, 1},
        {"duration 0", Doc(Entry("duration", "0") + "," + Entry()), kOn, 1},
        {"duration -5", Doc(Entry("duration", "-5") + "," + Entry()), kOn, 1},
        {"duration as text", Doc(Entry("duration", "\"10\"") + "," + Entry()), kOn, 1},
        {"no duration", Doc(Entry("duration", "") + "," + Entry()), kOn, 1},
        {"duration past 32 bits", Doc(Entry("duration", "2147483648") + "," + Entry()), kOn, 1},
        {"sampling_rate 1.2", Doc(Entry("sampling_rate", "1.2") + "," + Entry()), kOn, 1},
        {"sampling_rate -0.1", Doc(Entry("sampling_rate", "-0.1") + "," + Entry()), kOn, 1},
        {"sampling_rate null", Doc(Entry("sampling_rate", "null") + "," + Entry()), kOn, 1},
        // the reader refuses
        {"a trailing comma in an array", "{\"replays\":[" + Entry() + ",]}", kFail},
        {"a trailing comma in an object", "{\"replays\":[],}", kFail},
        {"a leading zero", Doc(Entry("duration", "01")), kFail},
        {"a bare dot", Doc(Entry("duration", "1.")), kFail},
        {"an exponent without digits", Doc(Entry("duration", "1e")), kFail},
        {"a plus sign", Doc(Entry("duration", "+1")), kFail},
        {"a number out of range", Doc(Entry("duration", "1e400")), kFail},
        {"literals are lower case", Doc(Entry("end_event", "Null")), kFail},
        {"a cut literal", Doc(Entry("end_event", "nul")), kFail},
        {"single quotes", "{'replays':[]}", kFail},
        {"an unknown escape", Doc(Entry("id", "\"a\\x\"")), kFail},
        {"a short unicode escape", Doc(Entry("id", "\"\\u00e\"")), kFail},
        {"a raw control character", Doc(Entry("id", "\"a\tb\"")), kFail},
        {"an unterminated string", "{\"replays\":[],\"x\":\"abc}", kFail},
        {"text after the root", "{} {}", kFail},
        {"a form feed is no white space", "\f{}", kFail},
        {"an unclosed object", "{\"replays\":[]", kFail},
        {"a missing colon", "{\"replays\" []}", kFail},
        {"an empty text", "", kFail},
        {"a comment", "{} // none", kFail},
        {"nesting past the limit", "{\"x\":" + std::string(300, '[') + std::string(300, ']') + "}",
         kFail},
    };
    for (const auto& c : cases) {
        ReplayConfigState state = ReplayConfigState::Disabled();
        const bool ok = Parser::TryParse(c.json, state);
        EXPECT_EQ(ok, c.want != kFail) << c.what;
        EXPECT_EQ(state.Status, c.want) << c.what;
        if (c.want == kOn) {
            ASSERT_NE(state.Config, nullptr) << c.what;
            EXPECT_EQ(state.Config->Triggers->size(), c.triggers) << c.what;
        } else {
            EXPECT_EQ(state.Config, nullptr) << c.what;
        }
    }
    ReplayConfigState state;
    EXPECT_FALSE(Parser::TryParse(std::nullopt, state));
}

TEST(ReplayConfigParserTest, TriggersKeepDocumentOrderAndEveryOtherValueIsADefault) {
    const std::string json =
        Doc("{\"id\":\"a\",\"start_event\":\"launch\",\"end_event\":\"\",\"duration\":1},"
            "{\"id\":\"b\",\"start_event\":\"shop\",\"end_event\":null,\"duration\":2147483647,"
            "\"sampling_rate\":0},"
            "{\"id\":\"c\",\"start_event\":\"round\",\"end_event\":\"round_end\",\"duration\":60,"
            "\"sampling_rate\":0.25}");
    ReplayConfigState state;
    ASSERT_TRUE(Parser::TryParse(json, state));
    ASSERT_EQ(state.Status, kOn);
    const std::vector<ReplayTrigger> want = {
        {"a", "launch", std::nullopt, 1, 1.0},
        {"b", "shop", std::nullopt, 2147483647, 0.0},
        {"c", "round", "round_end", 60, 0.25},
    };
    EXPECT_EQ(*state.Config->Triggers, want);
    EXPECT_EQ(state.Config->SamplingRate, 1.0);
    EXPECT_EQ(state.Config->Capture, ReplayDefaults::Capture());
    EXPECT_EQ(state.Config->Storage, ReplayDefaults::Storage());
    EXPECT_EQ(state.Config->Upload, ReplayDefaults::Upload());
    EXPECT_EQ(state.Config->Eligibility, ReplayDefaults::Eligibility());
}

TEST(ReplayConfigParserTest, EscapesGiveOneUnitEachWithNoPairing) {
    struct Case {
        std::string id;    // as written in the document
        std::string want;  // the trigger id, as UTF-8
    };
    const std::vector<Case> cases = {
        {"caf\\u00E9", "caf\xC3\xA9"},
        {"caf\\u00e9", "caf\xC3\xA9"},
        {"caf\xC3\xA9", "caf\xC3\xA9"},  // raw UTF-8 in the body
        {"\\\"\\\\\\/\\b\\f\\n\\r\\t", "\"\\/\b\f\n\r\t"},
        {"\\ud83d\\ude00", "\xF0\x9F\x98\x80"},  // two units that happen to pair
        {"\\ud83d!", "\xEF\xBF\xBD!"},           // a lone surrogate stays one unit
    };
    for (const auto& c : cases) {
        ReplayConfigState state;
        ASSERT_TRUE(Parser::TryParse(Doc(Entry("id", "\"" + c.id + "\"")), state)) << c.id;
        ASSERT_EQ(state.Status, kOn) << c.id;
        EXPECT_EQ((*state.Config->Triggers)[0].Id, c.want) << c.id;
    }

    Parser::JsonValue root;
    ASSERT_TRUE(Parser::JsonReader::TryRead(u"\"\\ud83d\\u0041\"", root));
    EXPECT_EQ(root.Text, (std::u16string{0xD83D, u'A'}));
}

TEST(ReplayConfigParserTest, TheReaderBuildsValuesOfEveryKind) {
    Parser::JsonValue root;
    ASSERT_TRUE(Parser::JsonReader::TryRead(
        u"\uFEFF{\"n\":-0.5e2,\"t\":true,\"f\":false,\"z\":null,\"a\":[1,\"x\"],\"o\":{}}", root));
    ASSERT_EQ(root.Kind, Parser::JsonKind::Object);
    EXPECT_EQ(root.Object.at(u"n").Number, -50.0);
    EXPECT_TRUE(root.Object.at(u"t").Bool);
    EXPECT_EQ(root.Object.at(u"f").Kind, Parser::JsonKind::Bool);
    EXPECT_FALSE(root.Object.at(u"f").Bool);
    EXPECT_EQ(root.Object.at(u"z").Kind, Parser::JsonKind::Null);
    ASSERT_EQ(root.Object.at(u"a").Array.size(), 2u);
    EXPECT_EQ(root.Object.at(u"a").Array[1].Text, u"x");
    EXPECT_EQ(root.Object.at(u"o").Kind, Parser::JsonKind::Object);

    EXPECT_FALSE(Parser::JsonReader::TryRead(std::nullopt, root));
    EXPECT_FALSE(Parser::JsonReader::TryRead(u"01", root));
    EXPECT_TRUE(Parser::JsonReader::TryRead(u"0", root));
    EXPECT_TRUE(Parser::JsonReader::TryRead(u" 7 ", root));
    EXPECT_EQ(root.Number, 7.0);
}

}  // namespace
