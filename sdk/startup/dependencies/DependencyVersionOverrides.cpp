/*
 * Pins versions by editing the XML as text with regular expressions, which leaves everything but
 * the versions as it was, spacing and attribute order included. Apply makes two passes, first over
 * the Android specs and then over the iOS tags of the first pass's result. It uses the entries of
 * its own object; the set shared by the process sits in a slot behind a mutex and is reached
 * through SetActive and Active.
 */
#include "sdk/startup/dependencies/DependencyVersionOverrides.h"

#include <mutex>
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#include <regex>
#pragma GCC diagnostic pop

namespace Zantry::Moxel::Build {

namespace {
// Compiled once: the build tools apply overrides to every dependency file of the project.
struct Patterns {
    // An androidPackage's spec, possibly after other attributes: (before version)(group:
    // artifact) then the version up to the closing quote or "@".
    std::regex androidSpec{
        R"re((<androidPackage\b[^>]*?\sspec\s*=\s*")([^":]+:[^":]+):([^"@]*))re"};
    // The word boundary keeps the enclosing <iosPods> element from matching.
    std::regex iosTag{R"re(<iosPod\b[^>]*>)re"};
    std::regex nameAttribute{R"re(\sname\s*=\s*"([^"]*)")re"};
    std::regex versionAttribute{R"re((\sversion\s*=\s*")([^"]*)")re"};
};

// The object is never deleted, so it stays usable while other static objects are being destroyed
// at exit. The lock and the slot below are kept the same way.
const Patterns& P() {
    static const auto* patterns = new Patterns();
    return *patterns;
}

std::mutex& ActiveLock() {
    static auto* lock = new std::mutex();
    return *lock;
}
std::shared_ptr<const DependencyVersionOverrides>& ActiveSlot() {
    static auto* slot = new std::shared_ptr<const DependencyVersionOverrides>();
    return *slot;
}

std::optional<std::string> Find(const std::vector<DependencyVersionOverrides::Entry>& entries,
                                const std::string& name) {
    for (const auto& e : entries)
        if (e.name == name) return e.version;
    return std::nullopt;
}

// Replaces every match of `pattern` in `text` by what `rewrite` makes of it.
template <class Rewrite>
std::string ReplaceAll(const std::string& text, const std::regex& pattern, Rewrite rewrite) {
    // `last` marks the end of the text copied so far. Each round adds the gap before a match and
    // then its rewrite, and the tail after the last match follows the loop. With no match the
    // whole text is copied.
    std::string out;
    auto last = text.cbegin();
    for (std::sregex_iterator it(text.begin(), text.end(), pattern), end; it != end; ++it) {
        const std::smatch& m = *it;
        out.append(last, m[0].first);
        out += rewrite(m);
        last = m[0].second;
    }
    out.append(last, text.cend());
    return out;
}
}  // namespace

void DependencyVersionOverrides::SetActive(
    std::shared_ptr<const DependencyVersionOverrides> overrides) {
    if (overrides && overrides->IsEmpty()) overrides = nullptr;
    std::lock_guard<std::mutex> hold(ActiveLock());
    ActiveSlot() = std::move(overrides);
}

std::shared_ptr<const DependencyVersionOverrides> DependencyVersionOverrides::Active() {
    std::lock_guard<std::mutex> hold(ActiveLock());
    // Returns a copy of the pointer, so the caller's set stays alive even if SetActive replaces it
    // meanwhile.
    return ActiveSlot();
}

std::optional<std::string> DependencyVersionOverrides::FindAndroidVersion(
    const std::string& artifact) const {
    return Find(android, artifact);
}

std::optional<std::string> DependencyVersionOverrides::FindIosVersion(
    const std::string& pod) const {
    return Find(ios, pod);
}

std::string DependencyVersionOverrides::Apply(const std::string& dependenciesXml) const {
    return Apply(dependenciesXml, nullptr);
}

std::string DependencyVersionOverrides::Apply(const std::string& dependenciesXml,
                                              std::vector<Replacement>* replacements) const {
    if (dependenciesXml.empty() || IsEmpty()) return dependenciesXml;
    const Patterns& p = P();

    // The match ends before a "@" or the closing quote, so "@aar" is outside it and is kept. A
    // spec with just group:artifact lacks the second colon and does not match.
    std::string text = ReplaceAll(dependenciesXml, p.androidSpec, [&](const std::smatch& m) {
        const std::string artifact = m[2].str();
        const auto version = FindAndroidVersion(artifact);
        if (!version) return m[0].str();
        // Recorded even when both versions are equal; ChangesVersion tells those apart.
        if (replacements) replacements->push_back({"android", artifact, m[3].str(), *version});
        return m[1].str() + artifact + ":" + *version;
    });

    return ReplaceAll(text, p.iosTag, [&](const std::smatch& tagMatch) {
        const std::string tag = tagMatch[0].str();
        std::smatch name;
        if (!std::regex_search(tag, name, p.nameAttribute)) return tag;
        const std::string pod = name[1].str();
        const auto version = FindIosVersion(pod);
        if (!version) return tag;
        std::smatch old;
        if (std::regex_search(tag, old, p.versionAttribute)) {
            if (replacements) replacements->push_back({"ios", pod, old[2].str(), *version});
            // The match took in the closing quote, so it has to be written again.
            return old.prefix().str() + old[1].str() + *version + "\"" + old.suffix().str();
        }
        if (replacements) replacements->push_back({"ios", pod, std::nullopt, *version});
        // The offset just past the name's closing quote. In <iosPod name = "Bare"
        // minTargetSdk="12"/> the match starts at 7 and is 14 long, so the version goes in at 21.
        const size_t after = static_cast<size_t>(name.position(0) + name.length(0));
        return tag.substr(0, after) + " version=\"" + *version + "\"" + tag.substr(after);
    });
}

}  // namespace Zantry::Moxel::Build
