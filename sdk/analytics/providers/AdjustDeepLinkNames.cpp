/*
 * Turns hand-typed deep-link domains and app schemes into bare names, or gives a reason why an
 * entry can't be used. Both normalizers clear `reason`, return early for a blank entry, trim and
 * cut, then report the first check that fails. An empty result with an empty reason therefore
 * means "blank, ignore", and the list version relies on that to report only real mistakes. No
 * state is kept between calls.
 */
#include "sdk/analytics/providers/AdjustDeepLinkNames.h"

#include <algorithm>
#include <cctype>
#include <strings.h>

namespace Zantry::Moxel::Internal::Analytics {

namespace {
// The cast matters because std::isspace is undefined for negative values, which bytes above 127
// become where char is signed.
bool Space(char c) {
    return std::isspace(static_cast<unsigned char>(c)) != 0;
}

// For all-space input `first` ends up at end() and `last` at begin(), so the comparison keeps an
// inverted range from reaching the string constructor.
std::string Trim(const std::string& s) {
    const auto first = std::find_if_not(s.begin(), s.end(), Space);
    const auto last = std::find_if_not(s.rbegin(), s.rend(), Space).base();
    return first < last ? std::string(first, last) : std::string();
}

bool Blank(const std::string& s) {
    return std::all_of(s.begin(), s.end(), Space);
}

bool DropPrefix(std::string& s, const char* prefix) {
    const size_t n = std::char_traits<char>::length(prefix);
    if (s.size() < n || strncasecmp(s.c_str(), prefix, n) != 0) return false;
    s.erase(0, n);
    return true;
}

bool AsciiLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
}  // namespace

std::optional<std::string> AdjustDeepLinkNames::NormalizeDomain(const std::string& raw,
                                                                std::string& reason) {
    reason.clear();
    if (Blank(raw)) return std::nullopt;
    std::string s = Trim(raw);
    DropPrefix(s, "applinks:");
    if (!DropPrefix(s, "https://")) DropPrefix(s, "http://");
    s = Trim(s);
    while (!s.empty() && s.back() == '/') s.pop_back();
    if (s.empty())
        reason = "nothing left once the scheme was removed";
    else if (std::any_of(s.begin(), s.end(), Space))
        reason = "contains a space";
    else if (s.find(':') != std::string::npos)
        reason = "contains ':'";
    else if (s.substr(0, s.find('/')).find('.') == std::string::npos)
        reason = "is not a domain name";
    else
        return s;
    return std::nullopt;
}

std::vector<std::string> AdjustDeepLinkNames::NormalizeDomains(
    const std::vector<std::string>* rawDomains, std::vector<std::string>* rejected) {
    std::vector<std::string> out;
    if (!rawDomains) return out;
    for (const auto& raw : *rawDomains) {
        std::string reason;
        const auto domain = NormalizeDomain(raw, reason);
        if (domain) {
            if (std::find(out.begin(), out.end(), *domain) == out.end()) out.push_back(*domain);
        } else if (!reason.empty() && rejected) {
            rejected->push_back("'" + raw + "' (" + reason + ")");
        }
    }
    return out;
}

std::optional<std::string> AdjustDeepLinkNames::NormalizeUrlScheme(const std::string& raw,
                                                                   std::string& reason) {
    reason.clear();
    if (Blank(raw)) return std::nullopt;
    std::string s = Trim(raw);
    s = Trim(s.substr(0, s.find(':')));
    if (s.empty()) {
        reason = "nothing left before ':'";
        return std::nullopt;
    }
    if (std::any_of(s.begin(), s.end(), [](char c) { return Space(c) || c == '/'; })) {
        reason = "contains a space or '/'";
        return std::nullopt;
    }
    if (!AsciiLetter(s[0])) {
        reason = "does not start with a letter";
        return std::nullopt;
    }
    // The first character has already passed the stricter letter check, so the loop starts at the
    // second.
    for (char c : s.substr(1))
        if (!AsciiLetter(c) && !(c >= '0' && c <= '9') && c != '+' && c != '-' && c != '.') {
            reason = std::string("contains '") + c +
                     "': only letters, digits, '+', '-' and '.' are allowed";
            return std::nullopt;
        }
    if (strcasecmp(s.c_str(), "http") == 0 || strcasecmp(s.c_str(), "https") == 0) {
        reason = "http and https are web links, not an app scheme";
        return std::nullopt;
    }
    return s;
}

// Changes only A to Z, whatever the locale; the normalizer itself keeps the case as typed.
std::string AdjustDeepLinkNames::ToAndroidUriScheme(const std::string& scheme) {
    std::string out = scheme;
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
    return out;
}

}  // namespace Zantry::Moxel::Internal::Analytics
