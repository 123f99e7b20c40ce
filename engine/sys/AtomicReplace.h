#pragma once

#include <string>
#include <string_view>

namespace Engine {

// Replaces a whole file so that a crash or a power loss leaves either the old content or
// the new, never a mix: the data goes to a new temporary sibling in the same folder (the
// target's permission bits, or owner-only 0600 for a new file), is flushed to the device,
// renamed over the target, and the folder is flushed so that the rename lasts. Every step
// is checked: false, with the reason in `error`, means the target was not replaced (the
// temporary is removed). The folder must exist.
bool ReplaceFileAtomically(const std::string& path, std::string_view data,
                           std::string* error = nullptr);

// Removes the temporary siblings of `path` that a crash in the middle of a replacement
// left behind; returns how many. Called by the owner of a file when it opens it.
int RemoveStaleTemporaries(const std::string& path);

}  // namespace Engine
