#pragma once

#include <string>

#include "engine/storage/Record.h"

namespace Zantry::Moxel::Internal::ZantryOrvel {

// The debugger's selections as stored. The request address uses only their ids; the
// debugger keeps what else it needs beside them.
struct Segment {
    std::string Id;
};
ENGINE_RECORD(Segment, Id)

struct ABTest {
    std::string Id;
};
ENGINE_RECORD(ABTest, Id)

struct Cohort {
    std::string Id;
};
ENGINE_RECORD(Cohort, Id)

struct Sandbox {
    std::string Id;
};
ENGINE_RECORD(Sandbox, Id)

}  // namespace Zantry::Moxel::Internal::ZantryOrvel
