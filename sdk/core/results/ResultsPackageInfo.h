#pragma once

namespace Zantry::Moxel::Results {

// The results library's package facts.
struct ResultsPackageInfo {
    static constexpr const char* Name = "io.zantry.moxel.results";
    static constexpr const char* DisplayName = "Zantry Moxel Results";
    static constexpr const char* Version = "0.4.3";
};

}  // namespace Zantry::Moxel::Results
