// Every text key the game uses resolves in the English table. The keys are collected from
// where they are used: the data assets (every field named "...LocalizationKey", the shop's
// title keys, the skills' name and description keys, which the code builds from the skill
// type) and the code that builds the scenes and screens (the keys it passes to the
// localiser). Nothing is listed by hand, so a key added to an asset or a screen without its
// text fails here.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <map>
// GCC 12 warns inside <regex> itself under -O1 with the sanitizers (a false positive).
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#include <regex>
#pragma GCC diagnostic pop
#include <set>
#include <sstream>
#include <string>

#include "engine/testing/ShippedContent.h"

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

// key -> where it was found
using KeyUses = std::map<std::string, std::set<std::string>>;

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

bool EndsWith(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

void CollectFromJson(const Json& value, const std::string& field, const std::string& where,
                     bool inShop, KeyUses& out) {
    if (value.is_object()) {
        for (auto it = value.begin(); it != value.end(); ++it) {
            if (it.key().rfind('_', 0) == 0) continue;  // "_doc" and other notes
            CollectFromJson(it.value(), it.key(), where, inShop, out);
        }
        // A skill's texts are "Skill." + its type, and that + ".Desc".
        if (value.contains("type") && value.contains("levels") && value["type"].is_string()) {
            const std::string type = value["type"].get<std::string>();
            out["Skill." + type].insert(where);
            out["Skill." + type + ".Desc"].insert(where);
        }
        return;
    }
    if (value.is_array()) {
        for (const Json& item : value) CollectFromJson(item, field, where, inShop, out);
        return;
    }
    if (!value.is_string()) return;
    const std::string text = value.get<std::string>();
    if (text.empty()) return;
    const bool shopKey =
        inShop && (field == "name" || field == "nameParameter" || field == "content");
    if (EndsWith(field, "LocalizationKey") || shopKey) out[text].insert(where + " (" + field + ")");
}

// The data assets under `resources`, the string tables left out.
KeyUses CollectFromAssets(const fs::path& resources) {
    KeyUses out;
    for (const auto& entry : fs::recursive_directory_iterator(resources)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
        const std::string relative = fs::relative(entry.path(), resources).string();
        if (relative.rfind("Localization", 0) == 0) continue;
        const Json doc = Json::parse(ReadFile(entry.path()), nullptr, false);
        if (doc.is_discarded()) {
            ADD_FAILURE() << relative << " is not JSON";
            continue;
        }
        const bool shop = relative.rfind("Shop", 0) == 0;
        CollectFromJson(doc, "", relative, shop, out);
    }
    return out;
}

// Keys passed as literals to the localiser by the game's and the content's code.
KeyUses CollectFromCode(const std::vector<fs::path>& folders) {
    static const std::regex call(
        R"re((?:Localized|LocalizedString|GetLocalizedString)\(\s*"([A-Za-z0-9]+(?:\.[A-Za-z0-9]+)+)")re");
    KeyUses out;
    for (const fs::path& folder : folders) {
        for (const auto& entry : fs::recursive_directory_iterator(folder)) {
            const fs::path& p = entry.path();
            if (!entry.is_regular_file() || (p.extension() != ".cpp" && p.extension() != ".h"))
                continue;
            if (EndsWith(p.stem().string(), "Test") || EndsWith(p.stem().string(), "TestSupport"))
                continue;
            const std::string text = ReadFile(p);
            for (std::sregex_iterator m(text.begin(), text.end(), call), end; m != end; ++m)
                out[(*m)[1].str()].insert(p.filename().string());
        }
    }
    return out;
}

std::set<std::string> TableKeys(const fs::path& table) {
    std::set<std::string> keys;
    const Json doc = Json::parse(ReadFile(table), nullptr, false);
    if (doc.is_discarded() || !doc.contains("tables")) return keys;
    for (const auto& [name, entries] : doc["tables"].items())
        for (const auto& [key, text] : entries.items()) keys.insert(key);
    return keys;
}

// The uses whose key the table lacks, one line each.
std::vector<std::string> Missing(const KeyUses& uses, const std::set<std::string>& table) {
    std::vector<std::string> lines;
    for (const auto& [key, where] : uses) {
        if (table.count(key)) continue;
        std::string line = key + " used by";
        for (const std::string& w : where) line += " " + w;
        lines.push_back(line);
    }
    return lines;
}

TEST(LocalizationKeysTest, EveryKeyOfTheAssetsAndTheCodeHasItsEnglishText) {
    const fs::path content = Engine::Testing::ShippedContentFolder();
    const fs::path resources = content / "resources";
    ASSERT_TRUE(fs::exists(resources / "Localization" / "en.json"))
        << Engine::Testing::MissingShippedContent("resources/Localization/en.json");
    const std::set<std::string> table = TableKeys(resources / "Localization" / "en.json");
    ASSERT_FALSE(table.empty());

    KeyUses uses = CollectFromAssets(resources);
    // Sanity: the collection finds what the assets are known to hold.
    EXPECT_TRUE(uses.count("League.Junior"));
    EXPECT_TRUE(uses.count("MapPack.Classic"));
    EXPECT_TRUE(uses.count("Skill.Power.Desc"));
    EXPECT_TRUE(uses.count("Shop.Coins"));
    for (auto& [key, where] :
         CollectFromCode({content, fs::path(Engine::Testing::SourceTreeFolder()) / "game"}))
        uses[key].insert(where.begin(), where.end());
    EXPECT_TRUE(uses.count("Round.NextIn"));

    for (const std::string& line : Missing(uses, table)) ADD_FAILURE() << line;
}

TEST(LocalizationKeysTest, AnAssetWithAnUnknownKeyFailsTheCheck) {
    const fs::path fixture = fs::temp_directory_path() / "localization-keys-fixture";
    fs::remove_all(fixture);
    fs::create_directories(fixture / "Leagues");
    fs::create_directories(fixture / "Localization");
    std::ofstream(fixture / "Leagues" / "Leagues.json")
        << R"({"_doc": {"nameLocalizationKey": "Doc.Only"},
               "leagues": [{"name": "A", "nameLocalizationKey": "League.Known"},
                           {"name": "B", "nameLocalizationKey": "League.Unknown"}]})";
    std::ofstream(fixture / "Localization" / "en.json")
        << R"({"name": "English", "tables": {"Game": {"League.Known": "Known"}}})";

    const auto missing =
        Missing(CollectFromAssets(fixture), TableKeys(fixture / "Localization" / "en.json"));
    ASSERT_EQ(missing.size(), 1u);
    EXPECT_EQ(missing[0].rfind("League.Unknown used by Leagues/Leagues.json", 0), 0u) << missing[0];
    fs::remove_all(fixture);
}

}  // namespace
