/*
 * Exercises ZantryOrvelConfigurationManager through its public calls: JSON text goes in through
 * ParseConfiguration, or through ParseInBackground and a later apply, and typed records come back
 * from GetItem and its siblings. The fixture registers three record classes before each test body
 * and owns the environment whose engine log the tests search for messages. Registration decides
 * which entries can become records, so two further classes stay outside the fixture to cover the
 * unregistered and the late case. Several tests compare Generation before and after: it moves by
 * one when a document goes live and stays put when one is refused.
 */
#include "sdk/startup/remoteconfig/document/ZantryOrvelConfigurationManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/storage/JsonUtility.h"
#include "engine/storage/RegisterType.h"
#include "sdk/startup/remoteconfig/document/ZantryOrvelConfigSnapshot.h"
#include "sdk/startup/remoteconfig/testing/RemoteConfigTestEnvironment.h"

// The numbers matter as well as the names, because a document may give the mode as "Hard" or as 1
// and both must read as Hard.
enum class RcMode { Easy = 0, Hard = 1 };
ENGINE_ENUM(RcMode, Easy, Hard)

// A game record: global namespace, so its key is its plain name.
struct RcGameConfig {
    // These initialisers are expected values too: level 1 is what GetItemsOrDefaults must return
    // when neither the document nor the build resources hold a record.
    int level = 1;
    // Not empty, so that a read which appended to the list instead of replacing it would show up
    // as 1, 2, 7 where the tests expect just 7.
    std::vector<int> rewards{1, 2};
    std::string name = "default";
    RcMode mode = RcMode::Easy;
};
ENGINE_RECORD(RcGameConfig, level, rewards, name, mode)

struct RcOfferConfig {
    // Makes the class polymorphic, which the dynamic_pointer_cast in the subclass test needs in
    // order to compile.
    virtual ~RcOfferConfig() = default;
    std::string id;
};
ENGINE_RECORD(RcOfferConfig, id)

struct RcCoinOfferConfig : RcOfferConfig {
    int coins = 0;
};
// Lists just the member this class adds; id still fills from the base class, as the subclass test
// checks with the id "coins".
ENGINE_RECORD_DERIVED(RcCoinOfferConfig, RcOfferConfig, coins)

// Known to the program but never registered: a document can never have it built.
struct RcUnregisteredConfig {
    int x = 0;
};
ENGINE_RECORD(RcUnregisteredConfig, x)

// Registered by its test only after the document was read, as a module that registers its
// records when it starts.
struct RcLateConfig {
    int x = 0;
};
ENGINE_RECORD(RcLateConfig, x)

namespace Zantry::Moxel::Internal::ZantryOrvel {
namespace {

class ConfigurationManagerTest : public ::testing::Test {
protected:
    // Runs once per test, since the framework builds a new fixture for each, and after env has
    // been constructed. The coin record names its base as second argument, which ties it to
    // RcOfferConfig for GetSubclassesItems. RcUnregisteredConfig and RcLateConfig must stay out of
    // this list or their tests lose their meaning.
    ConfigurationManagerTest() {
        ::Engine::RegisterType<RcGameConfig>();
        ::Engine::RegisterType<RcOfferConfig>();
        ::Engine::RegisterType<RcCoinOfferConfig, RcOfferConfig>();
    }
    // Callers pass a fragment of the expected message, so the rest of its wording may vary; an
    // expected count of 1 also catches a message logged twice.
    size_t LogCount(const std::string& part) const { return env.sdk.engineLog->Count(part); }

    Testing::RemoteConfigTestEnvironment env;
};

TEST_F(ConfigurationManagerTest, TheAbRecordSplitsItsListsWithoutTrimming) {
    ZantryOrvelConfigurationManager manager;
    ASSERT_TRUE(manager.ParseConfiguration(
        R"({"Zantry_Config": {"cid": "c1", "ABI": "a,b", "coi": "x", "tid": " t1,,t2"}})"));
    auto ab = manager.CurrentZantryConfig();
    ASSERT_TRUE(ab);
    EXPECT_EQ(ab->ConfigurationId(), "c1");
    EXPECT_EQ(ab->MainAbTestId(), "a");
    // The single cohort "x" stands against the two test ids "a" and "b" of this document, and the
    // record reports itself as not valid.
    EXPECT_EQ(ab->CohortIdsToList(), std::vector<std::string>{"x"});
    EXPECT_FALSE(ab->IsValid());
    // The text " t1,,t2" gives three entries: the leading space survives and the gap between the
    // two commas becomes an empty id.
    EXPECT_EQ(ab->TreatmentIdsToList(), (std::vector<std::string>{" t1", "", "t2"}));
    // A missing list reads as one empty text; the raw value stays none.
    EXPECT_EQ(ab->SegmentIdsToList(), std::vector<std::string>{""});
    EXPECT_FALSE(ab->SegmentIds().has_value());
    // Also kept as the one record of its class.
    auto read = manager.GetItem<ZantryConfig>();
    ASSERT_TRUE(read);
    EXPECT_EQ(read->cid, "c1");
}

TEST_F(ConfigurationManagerTest, EveryReadIsAPrivateCopy) {
    ZantryOrvelConfigurationManager manager;
    ASSERT_TRUE(manager.ParseConfiguration(R"({"RcGameConfig": [{"level": 5, "rewards": [7]}]})"));
    auto first = manager.GetItem<RcGameConfig>();
    auto second = manager.GetItem<RcGameConfig>();
    ASSERT_TRUE(first && second);
    EXPECT_NE(first.get(), second.get());
    // Changing the first copy must reach neither the copy already handed out nor one read
    // afterwards, so both are checked below.
    first->rewards.push_back(99);
    first->level = 0;
    // Also shows that a list from the document replaces the initialiser 1, 2 instead of adding to
    // it.
    EXPECT_EQ(second->rewards, std::vector<int>{7});
    auto third = manager.GetItem<RcGameConfig>();
    EXPECT_EQ(third->rewards, std::vector<int>{7});
    EXPECT_EQ(third->level, 5);
    // Absent members keep their initialisers.
    EXPECT_EQ(third->name, "default");
}

TEST_F(ConfigurationManagerTest, IntegerMembersTakeFloatsAndNumericTexts) {
    struct Case {
        const char* value;
        int expected;
    };
    // Ties go to the even neighbour, so 2.5 gives 2 while 3.5 gives 4, and the text "7.5" gives 8.
    // Truncation would fail on 3.5, and rounding ties away from zero would fail on 2.5 and -2.5.
    for (const Case& c : {Case{"2.5", 2}, Case{"3.5", 4}, Case{"\"7\"", 7}, Case{"\"7.5\"", 8},
                          Case{"-2.5", -2}, Case{"12", 12}}) {
        ZantryOrvelConfigurationManager manager;
        // The value is spliced in as raw JSON, so a case written with its own quotes arrives as a
        // string and the others as numbers.
        ASSERT_TRUE(manager.ParseConfiguration(std::string(R"({"RcGameConfig": [{"level": )") +
                                               c.value + "}]}"));
        auto record = manager.GetItem<RcGameConfig>();
        ASSERT_TRUE(record) << c.value;
        EXPECT_EQ(record->level, c.expected) << c.value;
    }
    // Anything else fails its element, which is skipped; the others stay.
    ZantryOrvelConfigurationManager manager;
    ASSERT_TRUE(manager.ParseConfiguration(
        R"({"RcGameConfig": [{"level": true}, {"level": 4, "mode": "Hard"}, {"mode": 1}]})"));
    auto records = manager.GetItems<RcGameConfig>();
    // Three elements go in and two come out: the one with level true is dropped, so index 1 below
    // is the third element of the document.
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0]->level, 4);
    EXPECT_EQ(records[0]->mode, RcMode::Hard);
    EXPECT_EQ(records[1]->mode, RcMode::Hard);
    // The message carries the failing element in compact form, which is why the text has no space
    // after the colon.
    EXPECT_EQ(LogCount("Error when deserializing RcGameConfig:\n{\"level\":true}"), 1u);
}

TEST_F(ConfigurationManagerTest, AClassRegisteredAfterTheDocumentWasReadIsReadFromItsText) {
    ZantryOrvelConfigurationManager manager;
    // The class is still unknown here, yet the parse must succeed and keep the entry, so that both
    // elements can be read once the class is registered.
    ASSERT_TRUE(manager.ParseConfiguration(R"({"RcLateConfig": [{"x": 4}, {"x": 5}]})"));
    ::Engine::RegisterType<RcLateConfig>();
    ASSERT_EQ(manager.GetItems<RcLateConfig>().size(), 2u);
    auto first = manager.GetItem<RcLateConfig>();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->x, 4);
    first->x = 40;
    EXPECT_EQ(manager.GetItem<RcLateConfig>()->x, 4) << "still a private copy";

    // A new document replaces what was read of the old one.
    ASSERT_TRUE(manager.ParseConfiguration(R"({"RcLateConfig": [{"x": 6}]})"));
    EXPECT_EQ(manager.GetItem<RcLateConfig>()->x, 6);
    // The document itself is accepted although its entry has the wrong shape; the earlier record
    // with x 6 must go and not linger as a stale value.
    ASSERT_TRUE(manager.ParseConfiguration(R"({"RcLateConfig": {"x": 7}})"));
    EXPECT_FALSE(manager.GetItem<RcLateConfig>()) << "not an array: nothing";
    // An empty object is a valid document that simply holds no records, unlike empty text, which
    // ParseInBackground refuses.
    ASSERT_TRUE(manager.ParseConfiguration("{}"));
    EXPECT_FALSE(manager.GetItem<RcLateConfig>());
}

TEST_F(ConfigurationManagerTest, TheWalkSkipsWhatItCannotUseAndKeepsTheRest) {
    ZantryOrvelConfigurationManager manager;
    const int generation = manager.Generation();
    // One document mixes bad and good entries. A null Zantry_Config is only logged and the parse
    // still succeeds, whereas a value of the wrong kind under that key rejects the whole document
    // in the next test.
    ASSERT_TRUE(manager.ParseConfiguration(R"({
        "Zantry_Config": null,
        "System.IO.File": [{"path": "/etc/passwd"}],
        "RcUnregisteredConfig": [{"x": 1}],
        "RcOfferConfig": {"id": "not in an array"},
        "RcGameConfig": [3, {"level": 9}],
        "Zantry_Debug": {"authorized": true, "clusterId": "k"}
    })"));
    // However many entries are skipped, a document that goes live counts as a single step.
    EXPECT_EQ(manager.Generation(), generation + 1);
    EXPECT_EQ(LogCount("Configuration key \"Zantry_Config\" is null"), 1u);
    EXPECT_FALSE(manager.CurrentZantryConfig());
    // Unknown and unregistered classes: skipped silently, their raw text kept.
    EXPECT_EQ(manager.GetJsonConfigurations("System.IO.File"), R"([{"path":"/etc/passwd"}])");
    // Entries are written back compactly, so the space after the colon in the input is gone from
    // the expected text.
    EXPECT_EQ(manager.GetJsonConfigurations("RcUnregisteredConfig"), R"([{"x":1}])");
    // The kinds named in these messages, Object here and Integer below, are spelled as
    // ZantryOrvelRequest::TokenKind returns them.
    EXPECT_EQ(LogCount("Skipping configuration key \"RcOfferConfig\": value is Object, expected an "
                       "array"),
              1u);
    EXPECT_TRUE(manager.GetItems<RcOfferConfig>().empty());
    EXPECT_EQ(
        LogCount("Skipping element for \"RcGameConfig\": value is Integer, expected an object"),
        1u);
    // Skipping works per element: the bare 3 is dropped, while the object beside it in the same
    // array still becomes a record.
    ASSERT_EQ(manager.GetItems<RcGameConfig>().size(), 1u);
    EXPECT_EQ(manager.GetItem<RcGameConfig>()->level, 9);
    auto debug = manager.CurrentZantryDebug();
    ASSERT_TRUE(debug);
    EXPECT_TRUE(debug->Authorized());
    EXPECT_EQ(debug->ClusterId(), "k");
}

TEST_F(ConfigurationManagerTest, AnUnusableDocumentLeavesTheLiveOneAlone) {
    ZantryOrvelConfigurationManager manager;
    ASSERT_TRUE(manager.ParseConfiguration(R"({"RcGameConfig": [{"level": 2}]})"));
    const int generation = manager.Generation();
    struct Case {
        const char* text;
        const char* logged;
    };
    // Covers broken syntax, text after the value, a root that is no object, and two unreadable
    // Zantry_Config values. Several cases hold a readable level 3, so a partly applied document
    // would show up as 3 instead of 2 after the loop.
    for (const Case& c :
         {Case{"not json", "ParseConfiguration error \xE2\x80\x94 URL: \""},
          Case{R"({"RcGameConfig": [{"level": 3}]} trailing)", "ParseConfiguration error"},
          Case{R"([{"RcGameConfig": []}])", "ParseConfiguration error"},
          Case{R"({"RcGameConfig": [{"level": 3}], "Zantry_Config": "abc"})",
               "Rejecting configuration payload: key \"Zantry_Config\" could not be read"},
          Case{R"({"Zantry_Config": {"cid": {"nested": 1}}})",
               "Rejecting configuration payload: key \"Zantry_Config\" could not be read"}}) {
        // Clearing first makes the count belong to this case alone. The background parse runs
        // after the count, so whatever it logs is not included.
        env.sdk.engineLog->Clear();
        EXPECT_FALSE(manager.ParseConfiguration(c.text)) << c.text;
        EXPECT_EQ(LogCount(c.logged), 1u) << c.text;
        EXPECT_FALSE(ZantryOrvelConfigurationManager::ParseInBackground(c.text)) << c.text;
    }
    EXPECT_EQ(manager.Generation(), generation);
    EXPECT_EQ(manager.GetItem<RcGameConfig>()->level, 2);
    EXPECT_FALSE(ZantryOrvelConfigurationManager::ParseInBackground(""));
}

// An answer or a cached copy nested past the parser's bound is refused whole; one at the
// bound, or with a huge text, is walked like any other (the walk copies and dumps values).
TEST_F(ConfigurationManagerTest, HostileDocumentsAreRefusedOrWalkedNeverCrash) {
    // Wraps a 1 in the given number of arrays, so nested(2) yields [[1]].
    const auto nested = [](size_t depth) {
        return std::string(depth, '[') + "1" + std::string(depth, ']');
    };
    // Taken from the parser's own constant, so the cases stay at the edge if the bound changes.
    const size_t bound = ::Engine::JsonUtility::MaxDepth;
    struct Case {
        std::string name;
        std::string text;
        bool accepted;
    };
    // The outer object uses up one level itself: bound - 1 arrays inside it reach the bound
    // exactly, and bound arrays go one past it. The huge text is 4u << 20, or 4194304, characters
    // long but not deep, so it must be accepted.
    const Case cases[] = {
        {"at the bound", R"({"RcGameConfig": [{"level": 4}], "Deep": )" + nested(bound - 1) + "}",
         true},
        {"past the bound", R"({"RcGameConfig": [{"level": 4}], "Deep": )" + nested(bound) + "}",
         false},
        {"100000 deep", R"({"RcGameConfig": [{"level": 4}], "Deep": )" + nested(100000) + "}",
         false},
        {"a deep record member",
         R"({"RcGameConfig": [{"level": 4, "name": )" + nested(100000) + "}]}", false},
        {"a huge text",
         R"({"RcGameConfig": [{"level": 4, "name": ")" + std::string(4u << 20, 'n') + R"("}]})",
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ZantryOrvelConfigurationManager manager;
        env.sdk.engineLog->Clear();
        EXPECT_EQ(manager.ParseConfiguration(c.text), c.accepted);
        // Both entry points must give the same verdict on a text; the background one reports
        // refusal as a null result.
        EXPECT_EQ(ZantryOrvelConfigurationManager::ParseInBackground(c.text) != nullptr,
                  c.accepted);
        if (c.accepted) {
            ASSERT_TRUE(manager.GetItem<RcGameConfig>());
            EXPECT_EQ(manager.GetItem<RcGameConfig>()->level, 4);
        } else {
            EXPECT_EQ(LogCount("ParseConfiguration error"), 1u);
            // The level 4 record stands ahead of the deep part in the text, so this proves that
            // nothing read before the refusal is kept.
            EXPECT_FALSE(manager.GetItem<RcGameConfig>());
        }
    }
}

TEST_F(ConfigurationManagerTest, ABackgroundParseTouchesNothingUntilApplied) {
    ZantryOrvelConfigurationManager manager;
    ASSERT_TRUE(manager.ParseConfiguration(
        R"({"RcGameConfig": [{"level": 2}], "RcOfferConfig": [{"id": "old"}]})"));
    const int generation = manager.Generation();
    // This call is static and has no manager to change; its result stays apart until an apply call
    // is given it.
    auto parsed = ZantryOrvelConfigurationManager::ParseInBackground(
        R"({"RcGameConfig": [{"level": 8}], "Zantry_Config": {"abi": "a", "coi": "c"}})");
    ASSERT_TRUE(parsed);
    EXPECT_EQ(manager.Generation(), generation);
    EXPECT_EQ(manager.GetItem<RcGameConfig>()->level, 2);

    // Only the listed classes change; one the parsed document lacks keeps its records.
    manager.ApplyPreParsedSelective(*parsed, {::Engine::TypeRegistry::Find<RcGameConfig>(),
                                              ::Engine::TypeRegistry::Find<RcOfferConfig>()});
    // A selective apply counts as one step too, however many classes it lists.
    EXPECT_EQ(manager.Generation(), generation + 1);
    EXPECT_EQ(manager.GetItem<RcGameConfig>()->level, 8);
    EXPECT_EQ(manager.GetItem<RcOfferConfig>()->id, "old");
    // The parsed document does carry a Zantry_Config, but the list above did not name it, so it is
    // not live yet.
    EXPECT_FALSE(manager.CurrentZantryConfig());

    // The same parsed document is applied a second time, now whole, so the selective apply must
    // have left it intact. A full apply also drops the classes it lacks, which is why the old
    // offer disappears, and the first argument becomes RawConfig.
    manager.ApplyPreParsed(std::string("raw"), parsed);
    EXPECT_EQ(manager.Generation(), generation + 2);
    EXPECT_TRUE(manager.CurrentZantryConfig());
    EXPECT_FALSE(manager.GetItem<RcOfferConfig>());
    EXPECT_EQ(manager.RawConfig(), "raw");
}

TEST_F(ConfigurationManagerTest, DefaultsComeFromTheBuildResourceOnlyWhenTheDocumentHasNone) {
    ZantryOrvelConfigurationManager manager;
    auto none = manager.GetItemsOrDefaults<RcGameConfig>();
    // With neither a live record nor a resource, the answer is one record built from the
    // initialisers, not an empty list.
    ASSERT_EQ(none.size(), 1u);
    EXPECT_EQ(none[0]->level, 1);

    // The resource is found under DefaultJsons by the record's class name and holds a plain array,
    // without the key a full document would have.
    env.WriteResource("DefaultJsons/RcOfferConfig", R"([{"id": "a"}, {"id": "b"}])");
    auto defaults = manager.GetItemsOrDefaults<RcOfferConfig>();
    ASSERT_EQ(defaults.size(), 2u);
    EXPECT_EQ(defaults[1]->id, "b");
    EXPECT_TRUE(manager.GetItems<RcOfferConfig>().empty());  // never made live

    ASSERT_TRUE(manager.ParseConfiguration(R"({"RcOfferConfig": [{"id": "live"}]})"));
    auto live = manager.GetItemsOrDefaults<RcOfferConfig>();
    // Live records replace the defaults and are not merged with them: one record comes back, not
    // three.
    ASSERT_EQ(live.size(), 1u);
    EXPECT_EQ(live[0]->id, "live");
}

TEST_F(ConfigurationManagerTest, SubclassRecordsComeBeforeTheBaseClassRecords) {
    ZantryOrvelConfigurationManager manager;
    // The base entry is written first here and still comes out second, so the order follows the
    // class and not the document.
    ASSERT_TRUE(manager.ParseConfiguration(R"({
        "RcOfferConfig": [{"id": "base"}],
        "RcCoinOfferConfig": [{"id": "coins", "coins": 50}]
    })"));
    auto offers = manager.GetSubclassesItems<RcOfferConfig>();
    ASSERT_EQ(offers.size(), 2u);
    EXPECT_EQ(offers[0]->id, "coins");
    // The list is typed by the base class, so the cast proves that the element is a real coin
    // record and was not cut down to its base part.
    auto coins = std::dynamic_pointer_cast<RcCoinOfferConfig>(offers[0]);
    ASSERT_TRUE(coins);
    EXPECT_EQ(coins->coins, 50);
    EXPECT_EQ(offers[1]->id, "base");
}

TEST_F(ConfigurationManagerTest, ASnapshotReReadsOnlyWhenTheGenerationMoves) {
    // The snapshot is given no manager, so this test must work on the shared one instead of a
    // local object as the other tests do.
    auto manager = ZantryOrvelManager::ConfigurationManager();
    ASSERT_TRUE(manager->ParseConfiguration(R"({"RcGameConfig": [{"level": 3}]})"));
    ZantryOrvelConfigSnapshot<RcGameConfig> snapshot;
    auto first = snapshot.Value();
    EXPECT_EQ(first->level, 3);
    // Within one generation the snapshot hands out the same object each time, in contrast to
    // GetItem, which makes a new copy per call.
    EXPECT_EQ(snapshot.Value().get(), first.get());
    ASSERT_TRUE(manager->ParseConfiguration(R"({"RcGameConfig": [{"level": 4}]})"));
    auto second = snapshot.Value();
    EXPECT_NE(second.get(), first.get());
    EXPECT_EQ(second->level, 4);
    // Without a record the fallback serves, once per generation too.
    manager->Reset();
    auto fallback = std::make_shared<RcGameConfig>();
    fallback->level = 77;
    ZantryOrvelConfigSnapshot<RcGameConfig> withFallback(fallback);
    // Compares addresses: the fallback object itself is returned, not a copy of it.
    EXPECT_EQ(withFallback.Value().get(), fallback.get());
}

}  // namespace
}  // namespace Zantry::Moxel::Internal::ZantryOrvel
