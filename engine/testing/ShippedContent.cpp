/*
 * Resolves shipped files against one content folder, which is looked up anew on each call, so a
 * change of BOWLING_CONTENT takes effect at once.
 */
#include "engine/testing/ShippedContent.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace Engine::Testing {

namespace fs = std::filesystem;

std::string SourceTreeFolder() {
    return BOWLING_SOURCE_TREE;
}

std::string ShippedContentFolder() {
    // A variable that is set but empty counts as unset.
    if (const char* content = std::getenv("BOWLING_CONTENT"); content && *content) return content;
    return (fs::path(BOWLING_SOURCE_TREE) / "content").string();
}

std::string ShippedContentPath(const std::string& relative) {
    // An absolute argument replaces the content folder, as path's operator/ does.
    return (fs::path(ShippedContentFolder()) / relative).string();
}

bool ShippedContentExists(const std::string& relative) {
    std::error_code ec;
    // With the error code, a failed lookup gives false instead of throwing.
    return fs::is_regular_file(ShippedContentPath(relative), ec);
}

std::string ReadShippedContent(const std::string& relative) {
    // Binary mode keeps line endings as they are on disk.
    std::ifstream in(ShippedContentPath(relative), std::ios::binary);
    if (!in) return {};
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string MissingShippedContent(const std::string& relative) {
    return ShippedContentPath(relative) +
           " not found: the shipped content is missing (BOWLING_CONTENT names another content "
           "folder)";
}

}  // namespace Engine::Testing
