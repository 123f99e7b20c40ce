#pragma once

#include <string>

namespace Zantry::Moxel::Build {

// How a settings field is labelled in an inspector. This build has no inspector, so
// nothing reads them; they stay with the fields they describe.
struct CustomLabelAttribute {
    std::string Name;
};

struct LargeHeaderAttribute {
    std::string subHeader;
    std::string header;
};

}  // namespace Zantry::Moxel::Build
