#pragma once

#include <string>

namespace Engine::Testing {

// Where a test finds what the game ships, whatever folder it was started from: the content
// folder named by BOWLING_CONTENT, else the one of the source tree this build was configured
// from.
std::string ShippedContentFolder();
// The source tree this build was configured from (the game's code lives below it).
std::string SourceTreeFolder();
// The path of a shipped file below the content folder ("resources/Foo.json").
std::string ShippedContentPath(const std::string& relative);
// The text of a shipped file; empty when it cannot be read (check with ShippedContentExists).
std::string ReadShippedContent(const std::string& relative);
bool ShippedContentExists(const std::string& relative);
// The line a test fails with when a shipped file is missing.
std::string MissingShippedContent(const std::string& relative);

}  // namespace Engine::Testing
