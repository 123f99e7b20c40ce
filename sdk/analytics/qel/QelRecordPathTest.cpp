// The record path's shortcuts give the bytes the plain forms give: the escaping that copies
// runs of plain bytes, and the tracking id signed with a per-thread keyed HMAC context.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdint>
#include <string>
#include <thread>
#include <vector>

#include "engine/sys/Base64.h"
#include "engine/sys/Crypto.h"
#include <nlohmann/json.hpp>

#include "sdk/analytics/hub/AnalyticsDictionary.h"
#include "sdk/analytics/qel/EventTrackingIdGenerator.h"
#include "sdk/analytics/qel/QelCompactJson.h"
#include "sdk/analytics/qel/QelJsonWriter.h"

namespace Zantry::Moxel::Internal::Analytics {
namespace {

TEST(QelJsonWriterEscape, RunsAndSpecialBytes) {
    struct Case {
        std::string in;
        std::string out;
    };
    const std::vector<Case> cases = {
        {"", "\"\""},
        {"plain text 123", "\"plain text 123\""},
        {"\"", "\"\\\"\""},
        {"a\"b\\c", "\"a\\\"b\\\\c\""},
        {"\\end", "\"\\\\end\""},
        {"start\"", "\"start\\\"\""},
        {"tab\there\nnew\rret\bb\ff", "\"tab\\there\\nnew\\rret\\bb\\ff\""},
        {std::string("nul\0x", 5), "\"nul\\u0000x\""},
        {"\x01\x1f", "\"\\u0001\\u001f\""},
        {"caf\xC3\xA9 ok", "\"caf\xC3\xA9 ok\""},
        {"\xE2\x82\xAC\xF0\x9F\x8E\xB3", "\"\xE2\x82\xAC\xF0\x9F\x8E\xB3\""},
        {"bad \xC3 byte", "\"bad \xEF\xBF\xBD byte\""},
        {"\x7f/", "\"\x7f/\""},
    };
    for (const auto& c : cases) {
        std::string out;
        QelJsonWriter::AppendEscaped(out, c.in);
        EXPECT_EQ(out, c.out) << c.in;
    }
}

// Strings are scanned sixteen bytes at a time, the last block overlapping the one before and a
// short text padded: a byte that needs care is found wherever it falls, and bytes around it
// are copied as they are.
TEST(QelJsonWriterEscape, SpecialBytesAtEveryOffsetOfALongString) {
    const std::string plain = "abcdefghijklmnopqrstuvwxyz0123456789AB";  // over two blocks
    const std::vector<std::string> specials = {"\"", "\\", "\n", "\x01", "\x1f", std::string(1, '\0'),
                                               "\xC3\xA9", "\xC3", "\x80", "\xFF", "\x7f", " ", "~"};
    for (const std::string& special : specials) {
        std::string alone;  // short: the padded path
        QelJsonWriter::AppendEscaped(alone, special);
        const std::string inner = alone.substr(1, alone.size() - 2);
        for (size_t at = 0; at <= plain.size(); ++at) {
            const std::string in = plain.substr(0, at) + special + plain.substr(at);
            std::string out;
            QelJsonWriter::AppendEscaped(out, in);
            EXPECT_EQ(out, "\"" + plain.substr(0, at) + inner + plain.substr(at) + "\"")
                << at << " " << alone;
        }
    }
}

std::string OneShot(const EventTrackingIdGenerator::Inputs& in, const std::string& key) {
    const auto mac = ::Engine::Crypto::HmacSha256(
        ::Engine::Crypto::AsBytes(key),
        ::Engine::Crypto::AsBytes(::Engine::Base64::Encode(EventTrackingIdGenerator::SignedObject(in))));
    return ::Engine::Base64::Encode(mac);
}

// Keys change between calls (the context is keyed again), the empty key signs, and another
// thread keeps its own context.
TEST(EventTrackingIdKeyedContext, SignsAsTheOneShotHmac) {
    EventTrackingIdGenerator::Inputs in;
    in.id = "0f8fad5b-d9cb-469f-a165-70867728950e";
    in.name = "game_start";
    in.createdAt = "2024-05-01T12:00:00.000Z";
    const std::vector<std::string> keys = {"key-one", "key-one", "", "a much longer key " +
                                           std::string(100, 'k'), std::string(64, 'b'),
                                           std::string(65, 'b'), "key-one"};
    for (const std::string& key : keys) {
        EXPECT_EQ(EventTrackingIdGenerator::GetTrackingId(in, key), OneShot(in, key)) << key;
        *in.name += "x";
    }
    std::string other;
    std::thread t([&] { other = EventTrackingIdGenerator::GetTrackingId(in, "thread key"); });
    t.join();
    EXPECT_EQ(other, OneShot(in, "thread key"));
    EXPECT_EQ(EventTrackingIdGenerator::GetTrackingId(in, "key-one"), OneShot(in, "key-one"));
}

// Text taken as it is must be what parsing and dumping it gives; the rest goes the long way.
TEST(QelCompactJson, TakesOnlyTextInItsDumpedForm) {
    struct Case {
        std::string text;
        bool taken;
    };
    const std::vector<Case> cases = {
        {R"({"level":"12","game_count":40,"best_score":183.5,"ok":true,"none":null})", true},
        {R"({"a":[1,-2,0,18446744073709551615,{"b":[]},{}],"c":-9223372036854775808})", true},
        {R"({"f":0.1,"g":1.0,"h":1e+100,"i":-0.0,"j":3.4028234663852886e+38})", true},
        {"{\"s\":\"caf\xC3\xA9 \\\"q\\\" \\\\ \\n\\t\\u0001\\u001f \x7f /\"}", true},
        {R"("just a string")", true},
        {"[]", true},
        {R"({ "a":1})", false},
        {R"({"a": 1})", false},
        {"{\"a\":1}\n", false},
        {R"({"a":1,"a":2})", false},
        {R"({"a":01})", false},
        {R"({"a":-0})", false},
        {R"({"a":1.50})", false},
        {R"({"a":1E5})", false},
        {R"({"a":.5})", false},
        {R"({"a":18446744073709551616})", false},
        {R"({"a":"\/"})", false},
        {R"({"a":"\u0041"})", false},
        {R"({"a":"\u000a"})", false},
        {R"({"a":"\u001F"})", false},
        {R"({"a":"\ud83c\udfb3"})", false},
        {"{\"a\":\"\xC3\"}", false},
        {"{\"a\":\"\xED\xA0\x80\"}", false},
        {"{\"a\":\"\xE0\x80\xAF\"}", false},
        {"{\"a\":\"tab\there\"}", false},
        {R"({"a":1)", false},
        {R"({"a":1}})", false},
        {R"({"a":tru})", false},
        {"", false},
        {std::string(70, '[') + std::string(70, ']'), false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IsCompactDumpedJson(c.text), c.taken) << c.text;
        if (c.taken) {
            EXPECT_EQ(nlohmann::ordered_json::parse(c.text).dump(
                          -1, ' ', false, nlohmann::ordered_json::error_handler_t::replace),
                      c.text);
        }
    }
}

}  // namespace
}  // namespace Zantry::Moxel::Internal::Analytics

namespace Zantry::Moxel::Internal::Analytics {
namespace {

// The writer's own claim that its text is in the dumped form lets the record skip the check:
// it must never claim it for text that parsing and dumping would change.
TEST(QelJsonWriterDumpedForm, ClaimedOnlyForTextThatDumpsAsItIs) {
    struct Case {
        const char* what;
        AnalyticsDictionary data;
        bool claimed;  // what the writer is expected to say
    };
    AnalyticsDictionary nested;
    nested.Add("inner", int32_t(1));
    nested.Add("none", AnalyticsValue());
    AnalyticsList list{AnalyticsValue(int32_t(1)), AnalyticsValue(), AnalyticsValue("x")};
    const std::vector<Case> cases = {
        {"texts and integers", {{"s", "plain"}, {"n", int32_t(-7)}, {"b", true}}, true},
        {"escapes", {{"s", "q\" b\\ \n\t\x01 \x7f caf\xC3\xA9"}}, true},
        {"bytes that are not UTF-8 in a value", {{"s", std::string("a\xC3 \xFF")}}, true},
        {"integer limits",
         {{"a", int64_t(INT64_MIN)}, {"b", uint64_t(UINT64_MAX)}, {"c", int32_t(0)}}, true},
        {"floats the dump writes alike", {{"a", 183.5f}, {"b", 0.1f}, {"c", -0.0f}}, true},
        {"doubles the dump writes alike", {{"a", 0.1}, {"b", 1e16}, {"c", 2.5e-7}}, true},
        {"non-finite numbers", {{"a", std::nan("")}, {"b", HUGE_VAL}}, true},
        {"a map and a list with nulls", {{"m", nested}, {"l", list}}, true},
        {"a double written otherwise", {{"a", 1e14}}, false},
        {"a float written otherwise", {{"a", 1e10f}}, false},
        {"two keys that become one",
         {{std::string("k\xC3"), int32_t(1)}, {std::string("k\xFF"), int32_t(2)}}, false},
    };
    for (const auto& c : cases) {
        QelJsonWriter writer(16);
        writer.Object(c.data);
        const bool claimed = writer.InDumpedForm();
        const std::string text = writer.Take();
        EXPECT_EQ(claimed, c.claimed) << c.what << ": " << text;
        if (claimed) {
            EXPECT_TRUE(IsCompactDumpedJson(text)) << c.what << ": " << text;
        }
    }
    QelJsonWriter raw;
    raw.BeginObject();
    raw.Key("r");
    raw.Raw("{}");
    raw.EndObject();
    EXPECT_FALSE(raw.InDumpedForm()) << "raw text is not vouched for";
}

}  // namespace
}  // namespace Zantry::Moxel::Internal::Analytics
