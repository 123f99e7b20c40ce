#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/sys/CancellationToken.h"
#include "engine/sys/Task.h"

namespace Engine {

// Whole-file operations. Failures throw IOException naming the operation, the path and
// the system's reason; a missing file is not an error for Exists and Delete.
class File {
public:
    static std::vector<uint8_t> ReadAllBytes(const std::string& path);
    // The bytes as UTF-8 text; a leading byte-order mark is dropped.
    static std::string ReadAllText(const std::string& path);

    // Create or truncate, then write.
    static void WriteAllBytes(const std::string& path, std::span<const uint8_t> data);
    static void WriteAllText(const std::string& path, std::string_view text);
    static void AppendAllBytes(const std::string& path, std::span<const uint8_t> data);
    static void AppendAllText(const std::string& path, std::string_view text);

    // Replaces the file so that readers see the old or the new content, never a part and
    // never no file (ReplaceFileAtomically: the target keeps its mode, a new one is 0600);
    // a failed step throws IOException.
    static void ReplaceAtomically(const std::string& path, std::span<const uint8_t> data);
    static void ReplaceAtomically(const std::string& path, std::string_view text);

    // A regular file (not a folder) exists at path.
    static bool Exists(const std::string& path);
    static void Delete(const std::string& path);
    // Renames; with overwrite an existing destination is replaced. Works across devices.
    static void Move(const std::string& from, const std::string& to, bool overwrite = false);
    // Flushes the file's data to the storage device.
    static void FlushToDevice(const std::string& path);
    static int64_t Length(const std::string& path);

    // The same work on the pool; the token is checked before it starts.
    static Task<std::vector<uint8_t>> ReadAllBytesAsync(const std::string& path,
                                                        CancellationToken token = {});
    static Task<std::string> ReadAllTextAsync(const std::string& path,
                                              CancellationToken token = {});
    static Task<void> WriteAllBytesAsync(const std::string& path, std::vector<uint8_t> data,
                                         CancellationToken token = {});
};

}  // namespace Engine
