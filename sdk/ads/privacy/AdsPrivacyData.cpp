/*
 * Looks up, updates and orders the networks of one privacy asset. Lookup and update match the
 * exact name, case included, while sorting goes through CompareText, which ignores case until a
 * tie.
 */
#include "sdk/ads/privacy/AdsPrivacyData.h"

#include <algorithm>
#include <cctype>

namespace Zantry::Moxel::Internal::Ads {

namespace {
int CompareText(const std::string& a, const std::string& b) {
    const size_t n = std::min(a.size(), b.size());
    for (size_t i = 0; i < n; ++i) {
        // The unsigned char casts matter: the ctype functions are undefined for negative char
        // values.
        const int la = std::tolower(static_cast<unsigned char>(a[i]));
        const int lb = std::tolower(static_cast<unsigned char>(b[i]));
        if (la != lb) return la < lb ? -1 : 1;
    }
    // A text that is a prefix of the other sorts first, so "ab" comes before "ABC".
    if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
    // Only texts equal but for case get here: "ab" against "aB" differs at index 1 and gives -1.
    for (size_t i = 0; i < n; ++i) {
        const bool ua = std::isupper(static_cast<unsigned char>(a[i]));
        const bool ub = std::isupper(static_cast<unsigned char>(b[i]));
        if (ua != ub) return ua ? 1 : -1;
    }
    return 0;
}
}  // namespace

bool AdsPrivacyData::ContainsNetwork(const std::string& name) const {
    return std::any_of(networks.begin(), networks.end(),
                       [&](const PrivacyNetwork& n) { return n.name == name; });
}

// An unknown name changes nothing; the network is not added.
void AdsPrivacyData::ReplaceNetwork(const PrivacyNetwork& network) {
    for (PrivacyNetwork& listed : networks) {
        if (listed.name != network.name) continue;
        listed.displayName = network.displayName;
        listed.url = network.url;
        return;
    }
}

void AdsPrivacyData::SortByName() {
    std::stable_sort(networks.begin(), networks.end(),
                     [](const PrivacyNetwork& a, const PrivacyNetwork& b) {
                         return CompareText(a.name, b.name) < 0;
                     });
}

}  // namespace Zantry::Moxel::Internal::Ads
