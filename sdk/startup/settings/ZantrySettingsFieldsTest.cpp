/*
 * Checks the hand-written table against the shipped asset: member names are picked out of the
 * file's lines, and each must have a row. The rows come from a default ZantrySettings with two
 * secret fields filled, and the same rows then serve to check order, masking and a few texts.
 */
#include "sdk/startup/settings/ZantrySettingsFields.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <set>
#include <string>

#include "engine/testing/ShippedContent.h"

namespace Zantry::Moxel {
namespace {

// Every member of the authored asset has a row: a field added to the settings without one
// would vanish from the debugger's settings page.
TEST(ZantrySettingsFields, EveryAuthoredMemberHasARowAndSecretsNeverShowTheirValue) {
    const std::string asset = "resources/ZantrySettings.json";
    std::ifstream in(Engine::Testing::ShippedContentPath(asset));
    ASSERT_TRUE(in.good()) << Engine::Testing::MissingShippedContent(asset);
    std::set<std::string> authored;
    for (std::string line; std::getline(in, line);) {
        // The asset's members are its lines indented by two blanks.
        if (line.rfind("  \"", 0) != 0) continue;
        // The name starts at index 3, after two blanks and a quote. For the member Store the
        // closing quote is at 8, so substr(3, 5) gives the name.
        const auto end = line.find('"', 3);
        if (end != std::string::npos) authored.insert(line.substr(3, end - 3));
    }
    // This member has no row in the table.
    authored.erase("_notes");
    // Guards the loop below, which would pass on an empty set if the file's indentation changed.
    ASSERT_GT(authored.size(), 40u);

    ZantrySettings settings;
    settings.MaxAndroidSdkKey = "max-key";
    settings.qelTrackingKey = "qel-key";
    const auto fields = ZantrySettingsFields::Of(settings);
    std::set<std::string> names;
    for (const auto& f : fields) names.insert(f.name);
    for (const auto& name : authored) EXPECT_TRUE(names.count(name)) << name;
    EXPECT_TRUE(std::is_sorted(fields.begin(), fields.end(),
                               [](const auto& a, const auto& b) { return a.name < b.name; }));
    for (const auto& f : fields) {
        if (!f.secret) continue;
        EXPECT_TRUE(f.text == ZantrySettingsFields::kSet || f.text == ZantrySettingsFields::kNotSet)
            << f.name;
    }
    const auto text = [&fields](const std::string& name) {
        for (const auto& f : fields)
            if (f.name == name) return f.text;
        // A missing row yields "?", so the comparison fails visibly.
        return std::string("?");
    };
    EXPECT_EQ(text("MaxAndroidSdkKey"), "set");
    EXPECT_EQ(text("AdjustAndroidAppToken"), "(not set)");
    EXPECT_EQ(text("UseAndroidRemoteConfig"), "False");
    EXPECT_EQ(text("AndroidDefaultMediation"), "MaxAds");
}

}  // namespace
}  // namespace Zantry::Moxel
