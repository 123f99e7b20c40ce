/*
 * Checks the JSON helpers through their public functions, partly by comparing exact output texts
 * and partly by parsing the output again. The tests are independent of each other; the one that
 * changes the process-wide current culture puts the previous one back.
 */
#include "sdk/startup/settings/JsonUtils.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/Exceptions.h"
#include "engine/storage/CultureInfo.h"

namespace Zantry::Moxel {
namespace {

using Json = nlohmann::json;

// Parsing the result again shows that escaping is undone to the same text, whatever quotes,
// backslashes or line breaks the key and value hold.
TEST(JsonUtilsTest, AddToJsonEscapesTheKeyAndTheValue) {
    const std::vector<std::pair<std::string, std::string>> cases{
        {"action", "delete"},
        {"a\"b", "say \"hi\""},
        {"path", "C:\\temp\\"},
        {"multi", "line\nbreak\ttab"},
        {"x", "\"}, \"admin\": true, \"y\": \""},
        {"unicode", "caf\xC3\xA9"},
    };
    for (const auto& [key, value] : cases) {
        const std::string out = JsonUtils::AddToJson(R"({"email":"a@b.c"})", key, value);
        const Json j = Json::parse(out);
        // Two members are the email and the added one; the "x" case would end its string early if
        // its quotes were not escaped.
        EXPECT_EQ(j.size(), 2u) << out;
        EXPECT_EQ(j.at("email"), "a@b.c");
        EXPECT_EQ(j.at(key), value) << out;
    }
    EXPECT_EQ(JsonUtils::AddToJson(R"({"a":1})", "action", "access"),
              R"({"a":1,"action":"access"})");
}

TEST(JsonUtilsTest, NumbersAreWrittenCultureFreeAndUnquoted) {
    const Engine::CultureInfo& previous = Engine::CultureInfo::CurrentCulture();
    const Engine::CultureInfo* french = Engine::CultureInfo::Find("fr-FR");
    ASSERT_NE(french, nullptr);
    // French writes a decimal comma, and 2,5 would break the JSON. EXPECT_EQ does not leave the
    // test on failure, so the culture is restored even then.
    Engine::CultureInfo::SetCurrentCulture(*french);
    EXPECT_EQ(JsonUtils::AddToJson(R"({"a":1})", "ratio", 2.5), R"({"a":1,"ratio":2.5})");
    Engine::CultureInfo::SetCurrentCulture(previous);
    EXPECT_EQ(JsonUtils::AddToJson(R"({"a":1})", "count", -7), R"({"a":1,"count":-7})");
}

TEST(JsonUtilsTest, TheMemberGoesBeforeTheLastBraceAndAnEmptyObjectStaysValid) {
    EXPECT_EQ(JsonUtils::AddToJson(R"({"o":{"p":1}})", "k", "v"), R"({"o":{"p":1},"k":"v"})");
    EXPECT_EQ(JsonUtils::AddToJson("{}", "k", "v"), R"({"k":"v"})");
    // The blank and line break before the brace are skipped when looking for "{", yet stay in the
    // output.
    EXPECT_EQ(JsonUtils::AddToJson("{ \n}", "k", 1), "{ \n\"k\":1}");
    EXPECT_THROW(JsonUtils::AddToJson("no object", "k", "v"), Engine::ArgumentOutOfRangeException);
}

TEST(JsonUtilsTest, DeserializeAsDictionaryConvertsNestedValues) {
    EXPECT_TRUE(JsonUtils::DeserializeAsDictionary("").empty());
    const JsonDictionary d = JsonUtils::DeserializeAsDictionary(
        R"({"name":"fs_shown","id":"e-1","n":3,"f":1.5,"ok":true,"none":null,
            "inner":{"deep":{"x":"y"}},"list":[1,{"k":"v"}]})");
    ASSERT_NE(d.at("name").AsString(), nullptr);
    EXPECT_EQ(*d.at("name").AsString(), "fs_shown");
    // std::get throws on another alternative, so this also proves that 3 was stored as signed.
    EXPECT_EQ(std::get<int64_t>(d.at("n").value), 3);
    EXPECT_EQ(std::get<double>(d.at("f").value), 1.5);
    EXPECT_TRUE(std::get<bool>(d.at("ok").value));
    EXPECT_TRUE(d.at("none").IsNull());
    const auto* deep = d.at("inner").AsObject()->at("deep").AsObject();
    ASSERT_NE(deep, nullptr);
    EXPECT_EQ(*deep->at("x").AsString(), "y");
    const auto* list = d.at("list").AsArray();
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->size(), 2u);
    EXPECT_EQ(*list->at(1).AsObject()->at("k").AsString(), "v");

    // Truncated input fails in the parser, and only the fact that something is thrown matters
    // here.
    EXPECT_ANY_THROW(JsonUtils::DeserializeAsDictionary("{\"a\":"));
    EXPECT_THROW(JsonUtils::DeserializeAsDictionary("[1,2]"), Engine::FormatException);
}

TEST(JsonUtilsTest, ReplaceLastOccurrence) {
    EXPECT_EQ(JsonUtils::ReplaceLastOccurrence("a}b}c", "}", ",x}"), "a}b,x}c");
    EXPECT_EQ(JsonUtils::ReplaceLastOccurrence("abc", "z", "y"), "abc");
    // The match at index 2 is removed, leaving the first "ab".
    EXPECT_EQ(JsonUtils::ReplaceLastOccurrence("abab", "ab", ""), "ab");
}

}  // namespace
}  // namespace Zantry::Moxel
