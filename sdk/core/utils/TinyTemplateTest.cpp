#include "sdk/core/utils/TinyTemplate.h"

#include <gtest/gtest.h>

#include "engine/sys/File.h"
#include "engine/testing/TestWorld.h"
#include "sdk/core/testing/SdkCoreTestEnvironment.h"
#include "sdk/core/utils/FileNotFoundException.h"

namespace Zantry::Moxel::Core::Utils {
namespace {

TEST(TinyTemplateTest, ReplacesKnownTokensOnly) {
    EXPECT_EQ(TinyTemplate::ReplaceTokens("Hi {{name}} {{other}}", {{"name", "Bo"}}),
              "Hi Bo {{other}}");
    EXPECT_EQ(TinyTemplate::ReplaceTokens("{{a}}{{a}} {{ a }} {{a-b}} {{{a}}}", {{"a", "1"}}),
              "11 {{ a }} {{a-b}} {1}");
    EXPECT_EQ(TinyTemplate::ReplaceTokens(std::nullopt, {{"a", "1"}}), "");
}

TEST(TinyTemplateTest, GeneratesAFileOnlyWhenItChanges) {
    Testing::SdkCoreTestEnvironment env;
    ::Engine::Testing::TempDir dir;
    const std::string source = dir.path() + "/in.txt";
    const std::string dest = dir.path() + "/out.txt";
    try {
        TinyTemplate::GenerateFileFromTemplate(source, dest, {});
        FAIL();
    } catch (const FileNotFoundException& e) {
        EXPECT_EQ(std::string(e.what()), "Source file not found: " + source);
    }
    ::Engine::File::WriteAllText(source, "v={{version}}");
    TinyTemplate::GenerateFileFromTemplate(source, dest, {{"version", "3"}});
    EXPECT_EQ(::Engine::File::ReadAllText(dest), "v=3");
    TinyTemplate::GenerateFileFromTemplate(source, dest, {{"version", "3"}});
    EXPECT_EQ(env.engineLog->Count("No changes detected in " + dest), 1u);
}

}  // namespace
}  // namespace Zantry::Moxel::Core::Utils
