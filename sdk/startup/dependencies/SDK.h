#pragma once

#include <string>

namespace Zantry::Moxel::Build {

struct SDKVersions {
    std::string engine;
    std::string ios;
    std::string android;
};

// One integrated SDK as its provider describes it.
struct SDK {
    std::string name;
    SDKVersions versions;
};

}  // namespace Zantry::Moxel::Build
