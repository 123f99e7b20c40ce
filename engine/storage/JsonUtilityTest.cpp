/*
 * Pins down how records are written to JSON and read back, including what happens to a field whose
 * value is missing, null or of the wrong kind. The sample records carry distinctive defaults, so a
 * test can tell a field that kept its value from one that was zeroed or overwritten. Most tests
 * read a short text through FromJson, which starts from a new record, or FromJsonOverwrite, which
 * starts from one already filled, then check both the recorded errors and the fields. Later tests
 * cover depth and size limits and deep copies.
 */
#include "engine/storage/JsonUtility.h"

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// Records shaped like the game's saved records and remote settings.
enum class StatType { Impact = 0, SpeedBonus = 1, Accuracy = 2, Hook = 3 };
enum class Rarity { Common = 0, Rare = 1, Mythic = 2, Tournament = 3 };
// Registers the names of Rarity. StatType has no such line, so it is written as a number even when
// names are asked for.
ENGINE_ENUM(Rarity, Common, Rare, Mythic, Tournament)

struct InventoryState {
    std::vector<std::string> equippedBallIds;
    std::string equippedShoesId;
    std::string equippedGlovesId;
    std::string equippedShirtId;
};
// The fields are listed in declaration order, and the expected texts below rely on that order.
ENGINE_RECORD(InventoryState, equippedBallIds, equippedShoesId, equippedGlovesId, equippedShirtId)

struct ItemValues {
    std::string id;
    int level = 1;
    StatType stat = StatType::Impact;
    Rarity rarity = Rarity::Common;
    float statValue = 0;
};
ENGINE_RECORD(ItemValues, id, level, stat, rarity, statValue)

struct MonetizationSettings {
    bool hasSkillTreeRV = true;
    // A default of -1 rather than 0 shows whether a failed read left the field alone.
    int playAdGameCount = -1;
    float inventoryRVMultiplier = 1;
    // The wrong-kind test sets this field to 9 next to a broken member, to show that reading went
    // on.
    int numberOfDailyRewards = 20;
    // Four elements, so a partly read array of three could not pass for the default.
    std::vector<float> thresholds{1, 1, 0.75f, 0.65f};
    // A fixed-size array takes only a JSON array of exactly 13 elements.
    std::array<int, 13> leagueExpectedPowerLevels{2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2};
};
ENGINE_RECORD(MonetizationSettings, hasSkillTreeRV, playAdGameCount, inventoryRVMultiplier,
              numberOfDailyRewards, thresholds, leagueExpectedPowerLevels)

struct Inner {
    // Non-zero defaults here show that nested records and list elements start from their
    // initialisers.
    int value = 5;
    std::string label = "inner";
};
ENGINE_RECORD(Inner, value, label)

struct Outer {
    Inner inner;
    std::optional<std::string> note;
    // Written as the object it points to, or as null when empty.
    std::shared_ptr<Inner> maybe;
    std::map<std::string, int> counts;
    Engine::DateTime stamp;
    std::vector<Inner> list;
};
ENGINE_RECORD(Outer, inner, note, maybe, counts, stamp, list)

namespace Engine {
namespace {

TEST(JsonUtility, WritesSavedRecordsCompactInFieldOrderWithEnumsAsIntegers) {
    InventoryState state{{"15b1aa6d", "e30b18c6"}, "c13a2442", "", "04b59a86"};
    EXPECT_EQ(JsonUtility::ToJson(state),
              R"({"equippedBallIds":["15b1aa6d","e30b18c6"],"equippedShoesId":"c13a2442",)"
              R"("equippedGlovesId":"","equippedShirtId":"04b59a86"})");
    ItemValues item{"ball-1", 3, StatType::Accuracy, Rarity::Rare, 0.1f};
    EXPECT_EQ(JsonUtility::ToJson(item),
              R"({"id":"ball-1","level":3,"stat":2,"rarity":1,"statValue":0.1})");
    // The bool overload leaves the indent at its default, which this text fixes at four spaces.
    EXPECT_EQ(JsonUtility::ToJson(Inner{}, true),
              "{\n    \"value\": 5,\n    \"label\": \"inner\"\n}");

    auto back = JsonUtility::FromJson<ItemValues>(JsonUtility::ToJson(item));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->id, "ball-1");
    EXPECT_EQ(back->level, 3);
    EXPECT_EQ(back->stat, StatType::Accuracy);
    EXPECT_EQ(back->rarity, Rarity::Rare);
    // Exact equality holds because 0.1 read as a double narrows back to the same float.
    EXPECT_EQ(back->statValue, 0.1f);
}

TEST(JsonUtility, AbsentMembersKeepTheirDefaults) {
    // "other" matches no field and raises no error: the reader walks the record's fields and looks
    // each one up, so extra members are never visited.
    JsonReadResult result;
    auto s = JsonUtility::FromJson<MonetizationSettings>(R"({"playAdGameCount": 3, "other": 1})",
                                                         &result);
    ASSERT_TRUE(s);
    EXPECT_TRUE(result.ok()) << result.ErrorText();
    EXPECT_EQ(s->playAdGameCount, 3);
    EXPECT_EQ(s->numberOfDailyRewards, 20);
    EXPECT_TRUE(s->hasSkillTreeRV);
    EXPECT_EQ(s->thresholds, (std::vector<float>{1, 1, 0.75f, 0.65f}));

    // Overwrite keeps what the record already held.
    ItemValues item{"kept", 7};
    // The result converts to true when no error was recorded.
    EXPECT_TRUE(JsonUtility::FromJsonOverwrite(R"({"statValue": 2.5})", item));
    EXPECT_EQ(item.id, "kept");
    EXPECT_EQ(item.level, 7);
    EXPECT_EQ(item.statValue, 2.5f);
}

struct WrongKindCase {
    const char* json;
    // The path expected at the start of the message, with an index for an array element.
    const char* failedPath;
};

TEST(JsonUtility, AValueOfTheWrongKindFailsOnlyItsField) {
    // Each text breaks one member. 4294967296 is 2 to the power 32, beyond an int's 2147483647,
    // and must be refused, not cut down to 0. The "3" in quotes fails because lenient reading is
    // off.
    const WrongKindCase cases[] = {
        {R"({"hasSkillTreeRV": 1})", "hasSkillTreeRV"},
        {R"({"playAdGameCount": 2.5})", "playAdGameCount"},
        {R"({"playAdGameCount": "3"})", "playAdGameCount"},
        {R"({"playAdGameCount": 4294967296})", "playAdGameCount"},
        {R"({"inventoryRVMultiplier": "x"})", "inventoryRVMultiplier"},
        {R"({"thresholds": {"a": 1}})", "thresholds"},
        {R"({"thresholds": [1, "two", 3]})", "thresholds[1]"},
        {R"({"leagueExpectedPowerLevels": [1, 2, 3]})", "leagueExpectedPowerLevels"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        std::string json = c.json;
        // Inserts before the closing brace: {"hasSkillTreeRV": 1} becomes {"hasSkillTreeRV": 1,
        // "numberOfDailyRewards": 9}.
        json.insert(json.size() - 1, R"(, "numberOfDailyRewards": 9)");
        JsonReadResult result;
        auto s = JsonUtility::FromJson<MonetizationSettings>(json, &result);
        // Field errors do not make the optional empty; only malformed text or a document that is
        // not an object does.
        ASSERT_TRUE(s);
        // One error, even for "two" inside the array: the vector reader passes the failure up
        // without adding a message of its own.
        ASSERT_EQ(result.errors.size(), 1u) << result.ErrorText();
        // rfind with position 0 is a prefix test. The ": " in the prefix keeps "thresholds" from
        // matching "thresholds[1]".
        EXPECT_EQ(result.errors[0].rfind(std::string(c.failedPath) + ": ", 0), 0u)
            << result.errors[0];
        EXPECT_EQ(s->numberOfDailyRewards, 9);  // the rest is read
        const MonetizationSettings defaults;
        EXPECT_EQ(s->hasSkillTreeRV, defaults.hasSkillTreeRV);
        EXPECT_EQ(s->playAdGameCount, defaults.playAdGameCount);
        // For [1, "two", 3] the elements go into a separate vector that is dropped on failure, so
        // the four defaults remain.
        EXPECT_EQ(s->thresholds, defaults.thresholds);
        EXPECT_EQ(s->leagueExpectedPowerLevels, defaults.leagueExpectedPowerLevels);
    }
}

// A record reports its bad fields but still counts as read. A list of records therefore survives a
// bad field in one element, whereas a list of plain numbers is dropped for one bad number.
TEST(JsonUtility, NestedRecordsFailFieldByField) {
    JsonReadResult result;
    auto o = JsonUtility::FromJson<Outer>(
        R"({"inner": {"value": "x", "label": "read"}, "list": [{"value": 1}, {"label": 2}]})",
        &result);
    ASSERT_TRUE(o);
    ASSERT_EQ(result.errors.size(), 2u) << result.ErrorText();
    EXPECT_EQ(result.errors[0].rfind("inner.value: ", 0), 0u) << result.errors[0];
    EXPECT_EQ(result.errors[1].rfind("list[1].label: ", 0), 0u) << result.errors[1];
    EXPECT_EQ(o->inner.value, 5);
    EXPECT_EQ(o->inner.label, "read");
    ASSERT_EQ(o->list.size(), 2u);
    EXPECT_EQ(o->list[0].value, 1);
    // The element was default-constructed before reading, so its failed label still holds the
    // initialiser.
    EXPECT_EQ(o->list[1].label, "inner");
}

TEST(JsonUtility, OptionalPointerMapAndDateTimeFields) {
    Outer o;
    o.note = "n";
    o.maybe = std::make_shared<Inner>(Inner{9, "p"});
    // Given out of order; the text must show "a" before "b".
    o.counts = {{"b", 2}, {"a", 1}};
    // 345 milliseconds are stored with seven fraction digits, as .3450000, and Utc as the closing
    // Z.
    o.stamp = DateTime(2024, 5, 1, 13, 45, 12, 345, DateTimeKind::Utc);
    const std::string text = JsonUtility::ToJson(o);
    EXPECT_NE(text.find(R"("note":"n","maybe":{"value":9,"label":"p"},"counts":{"a":1,"b":2})"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find(R"("stamp":"2024-05-01T13:45:12.3450000Z")"), std::string::npos) << text;

    auto back = JsonUtility::FromJson<Outer>(text);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->note, "n");
    // An assertion that stops the test, since the next line dereferences the pointer.
    ASSERT_TRUE(back->maybe);
    EXPECT_EQ(back->maybe->value, 9);
    EXPECT_EQ(back->counts, o.counts);
    EXPECT_EQ(back->stamp, o.stamp);
    EXPECT_EQ(back->stamp.Kind(), DateTimeKind::Utc);

    // Null empties an optional, a pointer or a map without an error.
    auto nulls = JsonUtility::FromJson<Outer>(R"({"note": null, "maybe": null, "counts": null})");
    ASSERT_TRUE(nulls);
    EXPECT_FALSE(nulls->note);
    EXPECT_FALSE(nulls->maybe);
    // Empty values are written as null members, not left out.
    EXPECT_EQ(JsonUtility::ToJson(*nulls).find(R"("note":null,"maybe":null)") != std::string::npos,
              true);
}

TEST(JsonUtility, LenientValuesRoundIntegersHalfToEven) {
    struct Case {
        const char* value;
        std::optional<int> expected;
    };
    // Halves go to the even neighbour: 2.5 to 2, 3.5 to 4 and the text "7.5" to 8. Spaces around a
    // number in a text are accepted. Lenient mode still turns no boolean, array or non-numeric
    // text into an integer, and an empty `expected` marks those failures.
    const Case cases[] = {{"2.5", 2},
                          {"3.5", 4},
                          {"-2.5", -2},
                          {"\"7\"", 7},
                          {"\"7.5\"", 8},
                          {"\" 12 \"", 12},
                          {"3", 3},
                          {"true", std::nullopt},
                          {"\"x\"", std::nullopt},
                          {"[1]", std::nullopt}};
    JsonReadOptions lenient;
    lenient.lenientValues = true;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        // A new record for each case, so a failed read must show the default level of 1 and not
        // the previous case's result.
        ItemValues item;
        auto result = JsonUtility::FromJsonOverwrite(std::string(R"({"level": )") + c.value + "}",
                                                     item, lenient);
        if (c.expected) {
            EXPECT_TRUE(result.ok()) << result.ErrorText();
            EXPECT_EQ(item.level, *c.expected);
        } else {
            EXPECT_FALSE(result.ok());
            EXPECT_EQ(item.level, 1);
        }
    }
    // Strict reads take a whole float but no fraction.
    ItemValues item;
    // Default options again, without lenient values.
    EXPECT_TRUE(JsonUtility::FromJsonOverwrite(R"({"level": 3.0})", item));
    EXPECT_EQ(item.level, 3);
    EXPECT_FALSE(JsonUtility::FromJsonOverwrite(R"({"level": 3.5})", item));
    EXPECT_EQ(item.level, 3);
}

TEST(JsonUtility, EnumerationsByNameAndCaseInsensitiveKeys) {
    JsonWriteOptions names;
    // Affects writing only; reading accepts a name or a number whatever the options.
    names.enumsAsNames = true;
    ItemValues item{"x", 1, StatType::Hook, Rarity::Mythic, 0};
    // Only listed enumerations have names; the others stay numbers.
    EXPECT_EQ(JsonUtility::ToJson(item, names),
              R"({"id":"x","level":1,"stat":3,"rarity":"Mythic","statValue":0.0})");

    JsonReadOptions caseless;
    caseless.caseInsensitiveKeys = true;
    ItemValues read;
    // The option covers member names. "tournament" matches Tournament because enumeration names
    // are parsed without regard to case in either mode.
    EXPECT_TRUE(
        JsonUtility::FromJsonOverwrite(R"({"RARITY": "tournament", "Level": 4})", read, caseless));
    EXPECT_EQ(read.rarity, Rarity::Tournament);
    EXPECT_EQ(read.level, 4);
    ItemValues exact;
    EXPECT_TRUE(JsonUtility::FromJsonOverwrite(R"({"Level": 4, "rarity": 2})", exact));
    // With exact keys "Level" is just an unknown member: no error, and the default stays.
    EXPECT_EQ(exact.level, 1);
    EXPECT_EQ(exact.rarity, Rarity::Mythic);
    // A name that is not in the enumeration is an error, not a fallback to the first member.
    EXPECT_FALSE(JsonUtility::FromJsonOverwrite(R"({"rarity": "Legendary"})", exact));
}

TEST(JsonUtility, MalformedTextChangesNothing) {
    // The first three texts fail in the parser. "[1, 2]" and "null" are valid JSON but no objects,
    // so they are refused before any field is read. Without that check, null would reset the
    // record to its defaults and "kept" would be lost.
    for (const char* text : {"", "{", R"({"level": 2} trailing)", "[1, 2]", "null"}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(JsonUtility::FromJson<ItemValues>(text));
        ItemValues item{"kept", 6};
        EXPECT_FALSE(JsonUtility::FromJsonOverwrite(text, item).ok());
        EXPECT_EQ(item.id, "kept");
        EXPECT_EQ(item.level, 6);
    }
}

// Wraps a 1 in `depth` levels: Nested(2, false) gives [[1]] and Nested(2, true) gives
// {"k":{"k":1}}.
std::string Nested(size_t depth, bool objects) {
    std::string text;
    for (size_t i = 0; i < depth; ++i) text += objects ? "{\"k\":" : "[";
    text += "1";
    for (size_t i = 0; i < depth; ++i) text += objects ? "}" : "]";
    return text;
}

// Outside text (answers, cached copies) must be refused or read, never crash on a copy or a
// dump, whatever its shape.
TEST(JsonUtility, HostileDocumentsAreRefusedOrReadButNeverCrash) {
    const size_t bound = JsonUtility::MaxDepth;
    // 8 MiB of text at depth 0: length alone is no reason to refuse when no byte limit is given.
    const std::string hugeString = "\"" + std::string(8u << 20, 'x') + "\"";
    struct Case {
        std::string name;
        std::string text;
        // 0 means no limit.
        size_t maxBytes;
        bool accepted;
    };
    // Exactly 256 levels pass and 257 do not. The unclosed braces are refused for depth before the
    // parser could report the missing ends. The size limit is inclusive: {"a":1} is 7 bytes and
    // passes a limit of 7, while {"a":12} has 8.
    const Case cases[] = {
        {"arrays at the bound", Nested(bound, false), 0, true},
        {"objects at the bound", Nested(bound, true), 0, true},
        {"arrays past the bound", Nested(bound + 1, false), 0, false},
        {"objects past the bound", Nested(bound + 1, true), 0, false},
        {"100000 arrays deep", Nested(100000, false), 0, false},
        {"100000 objects deep, unclosed", std::string(300000, '{'), 0, false},
        {"brackets in strings do not nest", "[\"" + std::string(100000, '[') + "\\\"\"]", 0, true},
        {"a huge string", hugeString, 0, true},
        {"at the size limit", R"({"a":1})", 7, true},
        {"past the size limit", R"({"a":12})", 7, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        JsonReadResult result;
        auto json = JsonUtility::Parse(c.text, &result, c.maxBytes);
        EXPECT_EQ(json.has_value(), c.accepted);
        if (json) {
            // Copying and dumping recurse once per level, so this exercises the deepest accepted
            // values.
            const Json copy = *json;
            EXPECT_EQ(JsonUtility::Dump(copy).size(), JsonUtility::Dump(*json).size());
        } else {
            // A refused text leaves one message, whether the bounds or the parser refused it.
            ASSERT_EQ(result.errors.size(), 1u);
            EXPECT_EQ(result.errors[0].rfind("invalid JSON: ", 0), 0u) << result.errors[0];
        }
        // The forms for plain nlohmann readers hold the same bounds.
        EXPECT_EQ(JsonUtility::ParseOrDiscard<nlohmann::json>(c.text, c.maxBytes).is_discarded(),
                  !c.accepted);
        if (c.accepted)
            EXPECT_NO_THROW(JsonUtility::ParseOrThrow<nlohmann::json>(c.text, c.maxBytes));
        else
            EXPECT_THROW(JsonUtility::ParseOrThrow<nlohmann::json>(c.text, c.maxBytes),
                         nlohmann::json::parse_error);
    }
    // A record read from a refused document stays as it was.
    ItemValues item{"kept", 6};
    // "id" comes before the deep member, yet it is not applied: the whole text must parse before
    // the first field is written.
    EXPECT_FALSE(JsonUtility::FromJsonOverwrite(
        R"({"id": "changed", "extra": )" + Nested(100000, false) + "}", item));
    EXPECT_EQ(item.id, "kept");
}

TEST(JsonUtility, DeepCopySharesNothing) {
    Outer a;
    a.maybe = std::make_shared<Inner>();
    a.list = {Inner{1, "one"}};
    // An ordinary copy of Outer would share the Inner behind `maybe`, and the 99 written through b
    // would then show up in a.
    Outer b = DeepCopy(a);
    b.maybe->value = 99;
    b.list[0].label = "changed";
    EXPECT_EQ(a.maybe->value, 5);
    EXPECT_EQ(a.list[0].label, "one");
    EXPECT_NE(a.maybe.get(), b.maybe.get());
}

}  // namespace
}  // namespace Engine
