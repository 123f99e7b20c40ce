#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace Engine::Android {

// Whole-file replacement that a crash never leaves half-written: the text goes to a
// temporary sibling, is flushed to the device, then renamed over the file, and the
// folder entry is flushed too. Files are private to the user (0600).
class AtomicFile {
public:
    // Creates missing parent folders (0700). On failure returns false with a reason.
    static bool Write(const std::filesystem::path& file, const std::string& content,
                      std::string* error = nullptr);
    // The whole file, or none when it does not exist; an unreadable file sets `error`.
    static std::optional<std::string> Read(const std::filesystem::path& file,
                                           std::string* error = nullptr);
};

}  // namespace Engine::Android
