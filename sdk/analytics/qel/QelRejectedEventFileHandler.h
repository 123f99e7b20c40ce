#pragma once

#include <string>
#include <vector>

namespace Zantry::Moxel::Internal::Analytics {

// A file the gateway refused as malformed (status 400): logged and deleted, its events lost.
class QelRejectedEventFileHandler {
public:
    // The file is deleted on the calling thread (the upload's completion, never the main
    // thread); the log line goes to the main thread.
    static void HandleBadRequest(const std::string& filePath,
                                 const std::vector<std::string>& events);
    // A line that is empty or does not end with "}" is the sign of a file cut short.
    static bool IsTruncationLikely(const std::vector<std::string>& events);
};

}  // namespace Zantry::Moxel::Internal::Analytics
