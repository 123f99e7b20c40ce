#pragma once

#include <string>

namespace Zantry::Moxel::Core::IO {

class IOHelpers {
public:
    // Copies the file when the destination does not exist; otherwise does nothing.
    static void CopyIfMissing(const std::string& source, const std::string& destination);

    // Moves a damaged file aside, kept for inspection, to path + ".corrupt-" + the UTC time
    // as "yyyyMMddHHmmssfff", and returns that name. Failures throw IOException.
    static std::string Quarantine(const std::string& path);
};

}  // namespace Zantry::Moxel::Core::IO
