// Linked into every test executable: without the shipped content (a moved source tree, or a
// BOWLING_CONTENT naming a folder that is not there) the run stops at once with one clear
// line instead of tests crashing on what they could not load.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

class ShippedContentCheck final : public ::testing::Environment {
public:
    void SetUp() override {
        std::string folder = std::string(BOWLING_SOURCE_TREE) + "/content";
        if (const char* content = std::getenv("BOWLING_CONTENT"); content && *content)
            folder = content;
        std::error_code ec;
        if (!std::filesystem::is_directory(std::filesystem::path(folder) / "resources", ec))
            GTEST_FAIL() << folder
                         << "/resources not found: the shipped content is missing (set "
                            "BOWLING_CONTENT to the content folder); no test was run";
    }
};

const auto* installed = ::testing::AddGlobalTestEnvironment(new ShippedContentCheck);

}  // namespace
