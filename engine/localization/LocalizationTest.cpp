/*
 * Exercises locale loading, selection, table lookup and composite formatting against JSON files
 * written into a temporary resource root. The fixture points Resources at that root and resets the
 * static localization state around each test, so nothing loaded by one test reaches the next.
 * Files and the language override have to be in place before the first lookup, since that lookup
 * triggers the one load.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/Resources.h"
#include "engine/localization/CompositeFormat.h"
#include "engine/localization/LocalizationSettings.h"
#include "engine/testing/TestWorld.h"

namespace Engine::Localization {
namespace {

namespace fs = std::filesystem;

class LocalizationTest : public ::testing::Test {
protected:
    void SetUp() override {
        oldRoot = Resources::root();
        Resources::SetRoot(dir.path());
        fs::create_directories(fs::path(dir.path()) / "Localization");
        // Follows SetRoot so that the next lookup loads from the temporary root, not from what an
        // earlier test left loaded.
        LocalizationSettings::Reset();
    }
    void TearDown() override {
        LocalizationSettings::Reset();
        Resources::SetRoot(oldRoot);
    }
    void Write(const std::string& file, const std::string& text) {
        // The temporary stream is destroyed at the end of the statement, which flushes and closes
        // the file before a load can read it.
        std::ofstream(fs::path(dir.path()) / "Localization" / file) << text;
    }
    // Writes a locale whose one text names its own code, for example "Hello fr", so a test can
    // tell which locale a table came from.
    void WriteLocale(const std::string& code, const std::string& name = "") {
        Write(code + ".json", R"({"name": ")" + (name.empty() ? code : name) +
                                  R"(", "tables": {"Game": {"Hello": "Hello )" + code + R"("}}})");
    }
    Testing::TestWorld world;
    Testing::TempDir dir;
    std::string oldRoot;
};

TEST_F(LocalizationTest, TableLookupFormatsAndAMissingKeyGivesEmptyText) {
    Write("en.json", R"({
      "name": "English",
      "tables": {"Game": {
        "Lootbox.Bag": "{0} bag",
        "Menu.WatchOrWait": "Watch a video or wait {0}",
        "Round.NextIn": "Next round in {0}s",
        "Shop.Coins": "{0:N0} coins",
        "Odd": "{{literal}} {1} then {0}",
        "Broken": "needs {2}",
        "Plain": "No arguments"
      }}})");
    // Reduced to "en-GB", which has no file here, so the bare language "en" is selected.
    LocalizationSettings::SetSystemLanguageOverride("en_GB.UTF-8");
    auto table = LocalizationSettings::GetStringTable("Game");
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->localeCode(), "en");
    EXPECT_EQ(table->GetLocalizedString("Lootbox.Bag", "Gold"), "Gold bag");
    EXPECT_EQ(table->GetLocalizedString("Menu.WatchOrWait", std::string("1h 05m")),
              "Watch a video or wait 1h 05m");
    EXPECT_EQ(table->GetLocalizedString("Round.NextIn", 4), "Next round in 4s");
    EXPECT_EQ(table->GetLocalizedString("Shop.Coins", 1234567), "1,234,567 coins");
    // Doubled braces come out as single ones, and placeholders may use the arguments in another
    // order.
    EXPECT_EQ(table->GetLocalizedString("Odd", 1, 2.5), "{literal} 2.5 then 1");
    EXPECT_EQ(table->GetLocalizedString("Plain"), "No arguments");
    EXPECT_EQ(table->GetLocalizedString("Missing.Key"), "");
    // With arguments given, an unknown key still returns before any formatting takes place.
    EXPECT_EQ(table->GetLocalizedString("Missing.Key", 3), "");
    EXPECT_EQ(table->GetLocalizedString("Broken", 1), "needs {2}") << "kept, and logged";
    EXPECT_EQ(LocalizationSettings::GetStringTable("NoSuchTable"), nullptr);
}

TEST_F(LocalizationTest, CompositeFormatting) {
    struct Case {
        const char* format;
        std::vector<FormatArg> args;
        const char* expected;
        bool ok;
    };
    // In "{{{0}}}" the outer pairs are literal braces around the placeholder, giving "{1}". Bad
    // placeholders stay as written, while an unknown format letter, as in "{0:Q}", prints the
    // plain value and still reports an error.
    const Case cases[] = {
        {"{0}", {42}, "42", true},
        {"{0}", {-7LL}, "-7", true},
        {"{0}", {0.5}, "0.5", true},
        {"{0}", {2.5f}, "2.5", true},
        {"{0}", {true}, "True", true},
        {"[{0,5}]", {"ab"}, "[   ab]", true},
        {"[{0,-5}]", {"ab"}, "[ab   ]", true},
        {"{0:N0}", {-1234567}, "-1,234,567", true},
        {"{0:N2}", {1234.5}, "1,234.50", true},
        {"{0:F1}", {3.14159}, "3.1", true},
        {"{0:D3}", {7}, "007", true},
        {"{0:P0}", {0.25}, "25 %", true},
        {"{{{0}}}", {1}, "{1}", true},
        {"{1}", {1}, "{1}", false},
        {"{x}", {1}, "{x}", false},
        {"open {0", {1}, "open {0", false},
        {"close }", {}, "close }", false},
        {"{0:Q}", {1}, "1", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.format);
        auto r = CompositeFormat::Format(c.format, c.args);
        // The text is checked for the failing cases too, since callers show it even when there is
        // an error.
        EXPECT_EQ(r.text, c.expected);
        EXPECT_EQ(r.error.empty(), c.ok) << r.error;
    }
}

TEST_F(LocalizationTest, SelectedLocaleIsTheDevicesElseEnglish) {
    struct Case {
        std::vector<std::string> files;
        std::string device;
        std::string expected;  // "" for none
    };
    // "pt_PT" settles for "pt-BR" by shared language, and "C" counts as unknown and gives English.
    // "it" finds neither itself nor English, so nothing is selected.
    const Case cases[] = {
        {{"en", "fr"}, "fr_FR.UTF-8", "fr"}, {{"en", "fr-FR", "fr"}, "fr-FR", "fr-FR"},
        {{"en", "pt-BR"}, "pt_PT", "pt-BR"}, {{"en", "fr"}, "de_DE.UTF-8", "en"},
        {{"en", "fr"}, "C", "en"},           {{"de", "fr"}, "it", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.device);
        // Emptied for each case, otherwise the files of the previous one would be loaded and
        // counted as well.
        fs::remove_all(fs::path(dir.path()) / "Localization");
        fs::create_directories(fs::path(dir.path()) / "Localization");
        for (const auto& f : c.files) WriteLocale(f);
        // Has to come before the override is set, because Reset clears the override too.
        LocalizationSettings::Reset();
        LocalizationSettings::SetSystemLanguageOverride(c.device);
        auto selected = LocalizationSettings::SelectedLocale();
        EXPECT_EQ(selected ? selected->code : "", c.expected);
        EXPECT_EQ(LocalizationSettings::AvailableLocales().size(), c.files.size());
    }
    // With none selected, the first available one is the one a caller would choose.
    EXPECT_EQ(LocalizationSettings::AvailableLocales().front().code, "de");
    // Still runs on the last case's state: two locales are loaded but none is selected, so there
    // is no table to return.
    EXPECT_EQ(LocalizationSettings::GetStringTable("Game"), nullptr);
}

TEST_F(LocalizationTest, SwitchingLocaleSwitchesTablesAndTellsSubscribers) {
    WriteLocale("en", "English");
    // The literal is split because the "a" of "ais" is a hex digit and would be read as part of
    // the \xA7 escape.
    WriteLocale("fr",
                "Fran\xC3\xA7"
                "ais");
    LocalizationSettings::SetSystemLanguageOverride("en_US");
    std::vector<std::string> changes;
    // Subscribed before the first load. The initial choice of "en" raises no event, so it does not
    // show up in changes.
    LocalizationSettings::selectedLocaleChanged() +=
        [&](const Locale& l) { changes.push_back(l.code); };
    EXPECT_EQ(LocalizationSettings::GetStringTable("Game")->GetLocalizedString("Hello"),
              "Hello en");
    // Upper case on purpose: codes match whatever their case, and the event carries the file's own
    // spelling, "fr".
    EXPECT_TRUE(LocalizationSettings::SetSelectedLocale("FR"));
    EXPECT_EQ(LocalizationSettings::SelectedLocale()->name,
              "Fran\xC3\xA7"
              "ais");
    EXPECT_EQ(LocalizationSettings::GetStringTable("Game")->GetLocalizedString("Hello"),
              "Hello fr");
    EXPECT_TRUE(LocalizationSettings::SetSelectedLocale("fr"));  // already: no change raised
    EXPECT_FALSE(LocalizationSettings::SetSelectedLocale("xx"));
    EXPECT_EQ(LocalizationSettings::SelectedLocale()->code, "fr");
    // One entry proves that neither selecting "fr" again nor the refused "xx" raised the event.
    EXPECT_EQ(changes, std::vector<std::string>{"fr"});
    EXPECT_EQ(LocalizationSettings::GetStringTable("Game", "en")->GetLocalizedString("Hello"),
              "Hello en");
}

TEST_F(LocalizationTest, UnreadableFilesAreLeftOutAndTheRestLoads) {
    WriteLocale("en");
    // Invalid JSON here and the lack of "tables" in es.json each drop the whole locale.
    Write("de.json", "{ this is not json");
    Write("es.json", R"({"name": "Spanish"})");
    // The number under "Hello" and the array "Bad" are skipped one by one, so the locale stays
    // with "Bye".
    Write("it.json", R"({"tables": {"Game": {"Hello": 5, "Bye": "Ciao"}, "Bad": []}})");
    Write("notes.txt", "ignored");
    // The space makes the stem an invalid locale code, so the file is passed over before it is
    // parsed.
    Write("bad name.json", R"({"tables": {}})");
    const auto& locales = LocalizationSettings::AvailableLocales();
    ASSERT_EQ(locales.size(), 2u);
    EXPECT_EQ(locales[0].code, "en");
    EXPECT_EQ(locales[1].code, "it");
    // it.json gives no "name", so the code stands in for it.
    EXPECT_EQ(locales[1].name, "it");
    auto it = LocalizationSettings::GetStringTable("Game", "it");
    ASSERT_NE(it, nullptr);
    EXPECT_FALSE(it->Contains("Hello"));
    EXPECT_EQ(it->GetLocalizedString("Bye"), "Ciao");
}

}  // namespace
}  // namespace Engine::Localization
