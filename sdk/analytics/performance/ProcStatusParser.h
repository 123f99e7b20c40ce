#pragma once

#include <cstdint>
#include <istream>

namespace Zantry::Moxel::Internal::Analytics {

// Reads the resident set size ("VmRSS:") and its high-water mark ("VmHWM:") of a
// /proc/<pid>/status text, in kB; a value that is absent or not plain digits is -1.
class ProcStatusParser {
public:
    static void Parse(std::istream& text, int64_t& residentKb, int64_t& peakResidentKb);
};

}  // namespace Zantry::Moxel::Internal::Analytics
