/*
 * Scans a status text line by line for two memory labels and turns what follows them into numbers.
 * Parse matches a label only at the start of a line and hands the rest to ValueOf, which strips
 * blanks and the unit before DecimalText reads the digits.
 */
#include "sdk/analytics/performance/ProcStatusParser.h"

#include <string>
#include <string_view>

#include "sdk/analytics/performance/DecimalText.h"

namespace Zantry::Moxel::Internal::Analytics {

namespace {
constexpr std::string_view kResident = "VmRSS:";
constexpr std::string_view kPeak = "VmHWM:";

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

std::string_view TrimEnd(std::string_view s) {
    while (!s.empty() && IsSpace(s.back())) s.remove_suffix(1);
    return s;
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsSpace(s.front())) s.remove_prefix(1);
    return TrimEnd(s);
}

int64_t ValueOf(std::string_view rest) {
    rest = Trim(rest);
    // A rest of "  1234 kB" is trimmed to "1234 kB", loses the unit and then the blank before it,
    // leaving "1234".
    if (rest.size() >= 2 && rest.substr(rest.size() - 2) == "kB")
        rest = TrimEnd(rest.substr(0, rest.size() - 2));
    return DecimalText::ParseOrUnavailable(rest);
}
}  // namespace

void ProcStatusParser::Parse(std::istream& text, int64_t& residentKb, int64_t& peakResidentKb) {
    residentKb = -1;
    peakResidentKb = -1;
    bool haveResident = false;
    bool havePeak = false;
    std::string line;
    // A label counts as found even when its value did not parse, so a bad value does not prolong
    // the scan.
    while (!(haveResident && havePeak) && std::getline(text, line)) {
        const std::string_view l(line);
        if (l.starts_with(kResident)) {
            residentKb = ValueOf(l.substr(kResident.size()));
            haveResident = true;
        } else if (l.starts_with(kPeak)) {
            peakResidentKb = ValueOf(l.substr(kPeak.size()));
            havePeak = true;
        }
    }
}

}  // namespace Zantry::Moxel::Internal::Analytics
