/*
 * Checks the written QEL record and the pieces it is made of: tracking ids, timestamps, the
 * context text and the live privacy sources. Most record tests build an event from prepared
 * parameters, write it with ToJson and parse the text again, so they judge the line itself rather
 * than the object in memory. Fixed sources, ids and session values make the results repeatable.
 * Tests that touch process-wide state, such as the culture, the stored preferences or the
 * registered services, put it back or clear it so that later tests are not affected.
 */
#include "sdk/analytics/qel/QelEvent.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/storage/CultureInfo.h"
#include "engine/storage/PlayerPrefs.h"
#include "sdk/analytics/qel/EventTrackingIdGenerator.h"
#include "sdk/analytics/qel/GlobalContext.h"
#include "sdk/analytics/qel/PerEventContext.h"
#include "sdk/analytics/qel/QelContextVariables.h"
#include "sdk/analytics/qel/QelEventNames.h"
#include "sdk/analytics/qel/QelTestSupport.h"
#include "sdk/analytics/qel/QelTimestamp.h"
#include "sdk/core/services/ZantryMoxelServices.h"
#include "sdk/startup/privacy/testing/StubPrivacyCore.h"

namespace Zantry::Moxel::Internal::Analytics {
namespace {

using Json = nlohmann::ordered_json;
using Testing::FixedSources;
using Testing::QelTest;

// ordered_json keeps keys in the order they were written, so this list shows the field order of
// the line; plain nlohmann::json would sort them by name.
std::vector<std::string> Keys(const Json& j) {
    std::vector<std::string> keys;
    for (const auto& [k, v] : j.items()) keys.push_back(k);
    return keys;
}

// A repeatable 128-character key of printable ASCII: it runs from '!' to '~' (94 characters), then
// starts over and ends at 'B'. It is longer than the 64-byte block of SHA-256, so HMAC has to hash
// the key first.
std::string TestKey() {
    std::string key;
    for (int i = 0; i < 128; ++i) key.push_back(static_cast<char>(33 + i % 94));
    return key;
}

class QelEventTest : public QelTest {
protected:
    // Sources() is static because it runs while the fixture is still being constructed, before the
    // parameters member exists.
    QelEventTest() : parameters(Sources()) {
        parameters.SetAppBundleId(std::string("com.example.bowling"));
        parameters.SetAppVersion(std::string("1.2.3"));
        parameters.SetZmVersion(std::string("5.0.0"));
        parameters.SetSegmentationUuid(std::string("seg-1"));
        // Set but empty: the expected key list below has no A/B test id, so an empty text must be
        // dropped just like a missing one.
        parameters.SetAbTestUuid(std::string(""));
    }
    static ZantryAnalyticsEventParameters::Sources Sources() {
        auto s = FixedSources();
        // Each part has its own value, and single digits show the padding: the record must read
        // 2024-01-02T03:04:05.006Z.
        s.firstAppLaunchDate = [] {
            return ::Engine::DateTime(2024, 1, 2, 3, 4, 5, 6, ::Engine::DateTimeKind::Utc);
        };
        return s;
    }
    // Builds a record with a fixed id and session, then parses its text. A type left at its
    // default is none, so the name decides it.
    Json Record(const std::string& name, std::optional<std::string> data,
                std::optional<std::string> context, std::optional<std::string> type = {}) {
        const auto event =
            QelEvent::Build(name, parameters, std::move(data), std::move(context), std::move(type),
                            std::string("evt-1"), QelSessionInfo{"s-1", 12, 4});
        return Json::parse(event.ToJson());
    }

    // Not const, because Build takes the parameters by non-const reference.
    ZantryAnalyticsEventParameters parameters;
};

TEST_F(QelEventTest, RecordListsTheCommonFieldsInOrderAndLeavesEmptyOptionalsOut) {
    const Json j = Record("game_start", std::string(R"({"level":"1"})"), std::string(R"({"a":1})"));
    // The whole list is compared, so a field that is added, lost or moved fails here. The data and
    // context come last, after all the common fields.
    EXPECT_EQ(Keys(j), (std::vector<std::string>{"id",
                                                 "name",
                                                 "type",
                                                 "created_at",
                                                 "session_id",
                                                 "session_length",
                                                 "session_count",
                                                 "zm_version",
                                                 "user_id",
                                                 "bundle_id",
                                                 "app_version",
                                                 "locale",
                                                 "connectivity",
                                                 "app_open_count",
                                                 "user_game_count",
                                                 "screen_resolution",
                                                 "os_version",
                                                 "manufacturer",
                                                 "model",
                                                 "developer_device_id",
                                                 "android_scope",
                                                 "ads_consent_given",
                                                 "analytics_consent_given",
                                                 "platform",
                                                 "advertising_id",
                                                 "limit_ad_tracking",
                                                 "tracking_id",
                                                 "idfa_authorization_status",
                                                 "mediation",
                                                 "segment_uuid",
                                                 "install_store",
                                                 "first_app_launch_date",
                                                 "data",
                                                 "context"}));
    EXPECT_EQ(j["id"], "evt-1");
    EXPECT_EQ(j["type"], "app");
    EXPECT_EQ(j["session_length"], 12);
    EXPECT_EQ(j["session_count"], 4);
    EXPECT_EQ(j["developer_device_id"], "abcd12");
    // The two consent flags are given different values, so mixing them up would be noticed.
    EXPECT_EQ(j["analytics_consent_given"], false);
    EXPECT_EQ(j["ads_consent_given"], true);
    EXPECT_EQ(j["platform"], "android");
    EXPECT_EQ(j["idfa_authorization_status"], "Authorized");
    EXPECT_EQ(j["mediation"], "maxads");
    EXPECT_EQ(j["first_app_launch_date"], "2024-01-02T03:04:05.006Z");
    // The data must arrive as a nested object; a quoted text holding the same JSON would not be
    // equal.
    EXPECT_EQ(j["data"], Json::parse(R"({"level":"1"})"));
    EXPECT_EQ(j["context"], Json::parse(R"({"a":1})"));
    EXPECT_EQ(j["created_at"], "2024-03-14T09:30:00.000Z");

    // Recomputes the tracking id from the values visible in the record. This shows which fields
    // are signed: a change to the set, or to a value between signing and writing, makes the two
    // ids differ.
    EventTrackingIdGenerator::Inputs signedValues;
    signedValues.id = "evt-1";
    signedValues.name = "game_start";
    signedValues.type = "app";
    signedValues.sessionId = "s-1";
    signedValues.createdAt = j["created_at"].get<std::string>();
    signedValues.advertisingId = "ad-id";
    signedValues.bundleId = "com.example.bowling";
    signedValues.platform = "android";
    signedValues.developerDeviceId = "abcd12";
    EXPECT_EQ(j["tracking_id"], EventTrackingIdGenerator::GetTrackingId(signedValues));
}

TEST_F(QelEventTest, MissingSourcesDropTheirFieldsAndLimitedTrackingIsDenied) {
    // Every source is left unset here, so the record must cope with nothing behind the getters.
    // The mediation set by hand must still come through.
    ZantryAnalyticsEventParameters bare{ZantryAnalyticsEventParameters::Sources{}};
    bare.SetMediation(std::string("admob"));
    const auto event = QelEvent::Build("custom_thing", bare, std::nullopt, std::nullopt,
                                       std::nullopt, std::nullopt, QelSessionInfo{});
    const Json j = Json::parse(event.ToJson());
    EXPECT_FALSE(j.contains("user_id"));
    EXPECT_FALSE(j.contains("data"));
    EXPECT_FALSE(j.contains("context"));
    EXPECT_EQ(j["type"], "custom");
    EXPECT_EQ(j["mediation"], "admob");
    // No id was passed in, so one is generated; 36 characters is the length of a UUID in text
    // form, 32 hex digits and 4 hyphens.
    EXPECT_EQ(j["id"].get<std::string>().size(), 36u);

    auto sources = FixedSources();
    // A single source is replaced in the fixed set, so the change from "Authorized" in the test
    // above to "Denied" comes from this flag.
    sources.limitAdTracking = [] { return true; };
    ZantryAnalyticsEventParameters limited{sources};
    const auto denied = QelEvent::Build("fs_shown", limited, std::nullopt, std::nullopt,
                                        std::nullopt, std::nullopt, QelSessionInfo{});
    EXPECT_EQ(Json::parse(denied.ToJson())["idfa_authorization_status"], "Denied");
}

TEST_F(QelEventTest, TypeFollowsTheNameUnlessTheCallerGivesOne) {
    // The last two rows cover the caller's type: an empty one falls back to the name and gives
    // "app", while "special" wins even for a known network name.
    const struct {
        const char* name;
        std::optional<std::string> type;
        const char* expected;
    } cases[] = {
        {"my_custom_event", std::nullopt, "custom"},
        {"fs_shown", std::nullopt, "impression"},
        {"game_start", std::nullopt, "app"},
        {"attribution_changed", std::nullopt, "impression"},
        {"rv_ad_review", std::nullopt, "impression"},
        {"loading_time", std::string(""), "app"},
        {"game_start", std::string("special"), "special"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Record(c.name, std::nullopt, std::nullopt, c.type)["type"], c.expected) << c.name;
    EXPECT_EQ(QelEventNames::ToString(QelEventName::ad_loaded), std::string("ad_loaded"));
    EXPECT_EQ(QelEventNames::TryParse("audio_ad_trigger"), QelEventName::audio_ad_trigger);
    // Pins the numeric value as well: 21 names come before this one, so a name inserted above it
    // would shift the number and fail here.
    EXPECT_EQ(static_cast<int>(QelEventName::audio_ad_trigger), 21);
}

TEST_F(QelEventTest, DataTextIsEmbeddedAsJsonAndInvalidTextFailsTheRecord) {
    EXPECT_EQ(Record("game_start", std::string("{}"), std::nullopt)["data"], Json::object());
    // Line breaks and spaces in the given text are legal JSON and must not change the value that
    // is read back.
    EXPECT_EQ(Record("game_start", std::string("{\n  \"x\": [1, 2.5]\n}"), std::nullopt)["data"],
              Json::parse(R"({"x":[1,2.5]})"));
    // Build takes the broken text without complaint because it is kept as text; the parse error
    // comes when ToJson writes the record. Callers therefore need their guard around the writing.
    const auto broken = QelEvent::Build("game_start", parameters, std::string("{not json"),
                                        std::nullopt, std::nullopt, std::nullopt, QelSessionInfo{});
    EXPECT_THROW(broken.ToJson(), std::exception);
}

// Both records share their name, session and parameters, so the generated id is what tells them
// apart. The tracking id signs that id and so must differ as well.
TEST_F(QelEventTest, RecordsOfOneMillisecondDifferInIdAndTrackingId) {
    const auto a = QelEvent::Build("game_start", parameters, std::nullopt, std::nullopt,
                                   std::nullopt, std::nullopt, QelSessionInfo{"s", 0, 1});
    const auto b = QelEvent::Build("game_start", parameters, std::nullopt, std::nullopt,
                                   std::nullopt, std::nullopt, QelSessionInfo{"s", 0, 1});
    // Find returns a pointer that is null for an absent field, and std::get throws when the value
    // is not a text, so these lines also rely on both fields being there as strings.
    EXPECT_NE(std::get<std::string>(*a.Find("id")), std::get<std::string>(*b.Find("id")));
    EXPECT_NE(std::get<std::string>(*a.Find("tracking_id")),
              std::get<std::string>(*b.Find("tracking_id")));
}

// Expected values computed independently (HMAC-SHA256 of the Base64 of the compact JSON).
TEST(EventTrackingIdGeneratorTest, MatchesKnownAnswers) {
    EventTrackingIdGenerator::Inputs in;
    in.id = "0f8fad5b-d9cb-469f-a165-70867728950e";
    in.name = "game_start";
    in.type = "app";
    in.sessionId = "s-1";
    in.createdAt = "2024-05-01T12:00:00.000Z";
    in.advertisingId = "ad-id";
    in.bundleId = "com.example.bowling";
    in.platform = "android";
    in.developerDeviceId = "abc123";
    // The key is passed explicitly, so the expected text does not depend on the default one. A
    // SHA-256 result of 32 bytes takes 44 Base64 characters, the last being one '='.
    EXPECT_EQ(EventTrackingIdGenerator::GetTrackingId(in, TestKey()),
              "MqcOSCPevrEMsI3nJyEh83SKlBw5MyIin9Y2Y8hY568=");

    // A missing advertising id must drop its key from the signed object, not leave a null or an
    // empty text there.
    in.advertisingId.reset();
    // The name now holds a quote, a backslash and a two-byte UTF-8 letter. The first two must be
    // escaped, while the letter stays as raw bytes; a different escaping would sign different
    // text.
    in.name = "quote\"\\\xC3\xA9";
    // Compared as text and not as parsed JSON, because the signature covers the exact bytes, key
    // order included.
    EXPECT_EQ(EventTrackingIdGenerator::SignedObject(in),
              "{\"id\":\"0f8fad5b-d9cb-469f-a165-70867728950e\",\"name\":\"quote\\\"\\\\\xC3\xA9\","
              "\"type\":\"app\",\"session_id\":\"s-1\",\"created_at\":\"2024-05-01T12:00:00.000Z\","
              "\"bundle_id\":\"com.example.bowling\",\"platform\":\"android\","
              "\"developer_device_id\":\"abc123\"}");
    EXPECT_EQ(EventTrackingIdGenerator::GetTrackingId(in, TestKey()),
              "XFoecTODwhvINDlg7AYfpcnnqMiUw7eHVseTYjYfyA4=");
}

TEST(QelTimestampTest, FixedFormWhateverTheCulture) {
    const ::Engine::DateTime t(2024, 1, 5, 3, 4, 5, 7, ::Engine::DateTimeKind::Utc);
    // The current culture is shared by the whole process, so it is remembered and set back after
    // the loop. EXPECT lets the loop go on after a mismatch, so the restoring line is still
    // reached.
    const auto* previous = &::Engine::CultureInfo::CurrentCulture();
    for (const char* culture : {"ja-JP", "fr-FR", "tr-TR"}) {
        ::Engine::CultureInfo::SetCurrentCulture(*::Engine::CultureInfo::Find(culture));
        EXPECT_EQ(QelTimestamp::Format(t), "2024-01-05T03:04:05.007Z") << culture;
    }
    ::Engine::CultureInfo::SetCurrentCulture(*previous);
    // Format must agree with the general date formatter when that is given the same pattern and
    // the invariant culture, so a change to one needs the same change to the other.
    EXPECT_EQ(QelTimestamp::Format(t),
              t.ToString(QelTimestamp::kPattern, ::Engine::CultureInfo::InvariantCulture()));
    // The year is padded to four digits, 9 becoming 0009, and the Z is written even though this
    // date names no kind.
    EXPECT_EQ(QelTimestamp::Format(::Engine::DateTime(9, 12, 31, 23, 59, 59, 999)),
              "0009-12-31T23:59:59.999Z");
}

class QelContextTest : public QelTest {
protected:
    // Passes the event's own map together with the fixture's two contexts. When Build returns none
    // the result is a null Json, which lets tests tell "no context" from an empty object.
    Json Context(const AnalyticsDictionary* own, const std::string& name = "game_start") {
        const auto text = QelContextVariables::Build(name, own, global, specific);
        return text ? Json::parse(*text) : Json();
    }
    // GoogleTest makes a new fixture for each test, so these two objects are built anew each time.
    GlobalContext global;
    EventSpecificContext specific;
};

TEST_F(QelContextTest, KeysAreNormalisedAndInvalidEntriesLeftOutWithAnError) {
    AnalyticsDictionary own;
    // Lower-casing and turning the space into an underscore make this key valid. The next two
    // cannot be mended that way: "1st" begins with a digit, and the hyphen in "a-b" is not
    // replaced.
    own.Set("Player Level", int32_t(3));
    own.Set("1st", "x");
    own.Set("a-b", "x");
    // The key is fine here but the value is a list, which a context may not hold, so the entry is
    // dropped with an error about its value.
    own.Set("list", AnalyticsList{AnalyticsValue(int32_t(1))});
    own.Set("nothing", AnalyticsValue());
    own.Set("ok_2", 2.5);
    EXPECT_EQ(Context(&own), Json::parse(R"({"player_level":3,"ok_2":2.5})"));
    EXPECT_EQ(env.engineLog->Count("Context Property name '1st' on ZantryAnalytics event is "
                                   "invalid. Property name must match pattern "
                                   "\"^[a-z_][a-z_0-9]*$\""),
              1u);
    EXPECT_EQ(env.engineLog->Count("Context Property name 'a-b'"), 1u);
    EXPECT_EQ(env.engineLog->Count(
                  "Context Property value on ZantryAnalytics event must not be an object of type "
                  "std.vector<Zantry.Moxel.Internal.Analytics.AnalyticsValue"),
              1u);
    // An entry without a value is left out silently, unlike the refused ones above.
    EXPECT_EQ(env.engineLog->Count("nothing"), 0u);
}

// A context already in normal form is written as it is: the same text as the checked way,
// missing values left out, nothing logged.
TEST_F(QelContextTest, AContextAlreadyInNormalFormIsWrittenAsTheCheckedWayWritesIt) {
    AnalyticsDictionary own;
    own.Set("player_level", int32_t(3));
    own.Set("nothing", AnalyticsValue());
    own.Set("_league2", "gold \"A\"");
    own.Set("ratio", 0.25);
    // Starts as false, so the check below shows that Build itself set it.
    bool dumped = false;
    const auto text = QelContextVariables::Build("game_start", &own, global, specific, &dumped);
    ASSERT_TRUE(text);
    // The raw text is compared because text marked as dumped is not checked again when the line is
    // written: it has to be compact and correctly escaped already.
    EXPECT_EQ(*text, R"({"player_level":3,"_league2":"gold \"A\"","ratio":0.25})");
    EXPECT_TRUE(dumped);
    own.Set("Upper", int32_t(1));  // one key to normalise: the checked way, same order
    EXPECT_EQ(Context(&own),
              Json::parse(R"({"player_level":3,"_league2":"gold \"A\"","ratio":0.25,"upper":1})"));
    // Renaming "Upper" to "upper" is not an error, so neither way may have logged anything.
    EXPECT_TRUE(env.engineLog->Lines().empty());
}

TEST_F(QelContextTest, EventValuesBeatGlobalOnesAndEventSpecificOnesBeatBoth) {
    EXPECT_TRUE(Context(nullptr).is_null());  // no map anywhere: no context at all
    AnalyticsDictionary empty;
    // An own map that exists but is empty gives {}, whereas no map at all gives no context.
    EXPECT_EQ(Context(&empty), Json::object());

    global.Add("analytics_system_version", int32_t(1));
    global.Add("shared", "global");
    specific.Add({"game_start"}, "shared", AnalyticsValue("specific"));
    specific.Add({"game_finish"}, "only_finish", AnalyticsValue(true));
    AnalyticsDictionary own;
    own.Set("analytics_system_version", int32_t(9));
    own.Set("shared", "own");
    // The version 9 of the event beats the global 1, and for "shared" the event-specific text
    // beats both the event's own and the global one. The finish-only entry must not show up for
    // this name.
    EXPECT_EQ(Context(&own), Json::parse(R"({"analytics_system_version":9,"shared":"specific"})"));
    // With no map of its own the event still gets the global entries, plus those registered for
    // its name. "shared" stays "global" because its specific value was registered for game_start.
    EXPECT_EQ(
        Context(nullptr, "game_finish"),
        Json::parse(R"({"analytics_system_version":1,"shared":"global","only_finish":true})"));
    EXPECT_EQ(Context(nullptr, "custom"),
              Json::parse(R"({"analytics_system_version":1,"shared":"global"})"));
}

TEST_F(QelContextTest, GlobalContextStartsFromTheStoredCache) {
    ::Engine::PlayerPrefs::SetString("GlobalContext_CachedParameters", R"({"keys":["k1","k2"]})");
    ::Engine::PlayerPrefs::SetString("GlobalContext_CachedParameters_Key_k1", "v1");
    // A fresh object is needed, as the fixture's own global context was made before these
    // preferences were written.
    const GlobalContext loaded;
    // "k2" is listed among the stored keys but has no stored value, so it must be skipped rather
    // than loaded as an empty text.
    EXPECT_EQ(loaded.GetParameters(), (AnalyticsDictionary{{"k1", AnalyticsValue("v1")}}));
    ::Engine::PlayerPrefs::DeleteAll();
}

class PrivacySourcesTest : public QelTest {
protected:
    // Clearing in the destructor also covers a test that stops early, so the stub core does not
    // stay registered for the next one.
    ~PrivacySourcesTest() override { Core::ZantryMoxelServices::Clear(); }
};

// The records' consent flags and ids come from the privacy core as it stands when each record
// is made; before the core exists they read as nothing consented.
TEST_F(PrivacySourcesTest, TheStandardSourcesReadThePrivacyCoreLive) {
    Core::ZantryMoxelServices::Clear();
    // Made before any core is registered and kept for the whole test: the later checks pass just
    // if the sources look the core up at each call.
    ZantryAnalyticsEventParameters parameters(ZantryAnalyticsEventParameters::StandardSources());
    EXPECT_FALSE(parameters.GetAdsConsentGiven());
    EXPECT_FALSE(parameters.GetAnalyticsConsentGiven());
    // Without a core the scope reads -1, since an integer cannot be none, while the two ids do
    // read as none.
    EXPECT_EQ(parameters.GetAndroidDeveloperDeviceIdScope(), -1);
    EXPECT_EQ(parameters.GetAdvertisingId(), std::nullopt);
    EXPECT_EQ(parameters.GetDeveloperDeviceId(), std::nullopt);

    // The test keeps its own pointer to the core, so it can change the core's answers after
    // registering it.
    auto core = std::make_shared<Privacy::Testing::StubPrivacyCore>();
    core->SetIds("AB-CD-12", 1, "38400000-8cf0-11bd-b23e-10b96e40000d", false);
    Core::ZantryMoxelServices::Add<Privacy::IPrivacyCore>(core);
    EXPECT_FALSE(parameters.GetAdsConsentGiven());
    // The id is normalised on the way: hyphens dropped and letters lower-cased, "AB-CD-12" becomes
    // "abcd12".
    EXPECT_EQ(parameters.GetDeveloperDeviceId(), std::string("abcd12"));
    EXPECT_EQ(parameters.GetAndroidDeveloperDeviceIdScope(), 1);
    EXPECT_EQ(parameters.GetAdvertisingId(), std::string("38400000-8cf0-11bd-b23e-10b96e40000d"));
    // The false passed as the last argument of SetIds reads as limited tracking, and the status
    // follows with "Denied". The advertising id itself is still returned.
    EXPECT_TRUE(parameters.HasLimitAdTrackingEnabled());
    EXPECT_EQ(parameters.GetIdfaAuthorizationStatus(), std::string("Denied"));

    // Consent given later shows in the next record; the device id, once known, is kept.
    core->SetConsents(true, false);
    // Changes every id at once to separate what is kept from what is read anew. The device id
    // stays "abcd12" instead of turning into "ffff", while the scope moves to 2 and the tracking
    // limit is lifted.
    core->SetIds("ff-ff", 2, "", true);
    EXPECT_TRUE(parameters.GetAdsConsentGiven());
    EXPECT_FALSE(parameters.GetAnalyticsConsentGiven());
    EXPECT_EQ(parameters.GetDeveloperDeviceId(), std::string("abcd12"));
    EXPECT_EQ(parameters.GetAndroidDeveloperDeviceIdScope(), 2);
    EXPECT_FALSE(parameters.HasLimitAdTrackingEnabled());
    // The core now holds an empty advertising id, which must read as none so that the record
    // leaves the field out.
    EXPECT_EQ(parameters.GetAdvertisingId(), std::nullopt);
}

}  // namespace
}  // namespace Zantry::Moxel::Internal::Analytics
