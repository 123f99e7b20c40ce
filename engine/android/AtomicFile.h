#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace Engine::Android {

// Whole-file replacement that a crash never leaves half-written (ReplaceFileAtomically:
// a new file is private to the user, 0600; a replaced one keeps its mode).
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
