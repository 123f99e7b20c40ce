#pragma once

#include <optional>
#include <string>

#include "sdk/replay/core/IReplayConfigStore.h"

namespace OstrimCore {

// The configuration cache as one file. Main thread.
class FileReplayConfigStore : public IReplayConfigStore {
public:
    // An empty path is an argument error.
    explicit FileReplayConfigStore(std::string path);

    const std::string& Path() const { return path_; }

    // The whole file; none when it is missing or cannot be read.
    std::optional<std::string> Read() override;
    // Creates the folder when missing and replaces the file atomically: a crash leaves the
    // old body or the new one, never none. Errors reach the caller.
    void Write(const std::string& body) override;
    // Deletes the file; errors are ignored.
    void Clear() override;

private:
    std::string path_;
};

}  // namespace OstrimCore
