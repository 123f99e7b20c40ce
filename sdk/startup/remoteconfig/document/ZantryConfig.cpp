/*
 * Holds the A/B record's optional texts and cuts its comma-separated lists into parts.
 */
#include "sdk/startup/remoteconfig/document/ZantryConfig.h"

#include <utility>

namespace Zantry::Moxel::Internal::ZantryOrvel {

ZantryConfig::ZantryConfig(std::optional<std::string> cid, std::optional<std::string> cli,
                           std::optional<std::string> abi, std::optional<std::string> coi,
                           std::optional<std::string> con, std::optional<std::string> vid,
                           std::optional<std::string> tid)
    : cid(std::move(cid)),
      cli(std::move(cli)),
      abi(std::move(abi)),
      coi(std::move(coi)),
      con(std::move(con)),
      vid(std::move(vid)),
      tid(std::move(tid)) {}

std::vector<std::string> ZantryConfig::Split(const std::optional<std::string>& text) {
    std::vector<std::string> parts;
    const std::string value = text.value_or("");
    size_t start = 0;
    // The rest after the last comma is pushed even when empty: "a,,b," gives "a", "", "b" and "".
    // The result therefore has at least one part, which MainAbTestId and its siblings need, since
    // they call front() without a check.
    while (true) {
        const size_t comma = value.find(',', start);
        if (comma == std::string::npos) {
            parts.push_back(value.substr(start));
            return parts;
        }
        parts.push_back(value.substr(start, comma - start));
        start = comma + 1;
    }
}

}  // namespace Zantry::Moxel::Internal::ZantryOrvel
