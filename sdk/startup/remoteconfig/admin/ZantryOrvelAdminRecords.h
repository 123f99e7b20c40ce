#pragma once

#include <optional>
#include <string>
#include <vector>

namespace Zantry::Moxel::Internal::ZantryOrvel::Admin {

// States of an A/B test on the admin service.
enum class ZoAbTestState { draft = 0, pending = 1, published = 2, terminating = 3, archived = 4 };

struct ZoCohort {
    std::string Id;
    std::string Name;
    bool operator==(const ZoCohort&) const = default;
};

struct ZoAbTest {
    std::string Id;
    std::string Name;
    int State = 0;
    std::vector<ZoCohort> Cohorts;
    bool operator==(const ZoAbTest&) const = default;
};

struct ZoSegment {
    std::string Id;
    std::string Name;
    bool operator==(const ZoSegment&) const = default;
};

struct ZoSandbox {
    std::string Id;
    std::string Name;
    bool operator==(const ZoSandbox&) const = default;
};

// One configuration version of an app; the app id is what simulation addresses need.
struct ZoVersion {
    std::string Id;
    std::optional<std::string> AppId;
    std::string Status;
};

}  // namespace Zantry::Moxel::Internal::ZantryOrvel::Admin
