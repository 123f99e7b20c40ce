#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Zantry::Moxel::Build {

// One version change the overrides made to a dependency file.
struct Replacement {
    std::string Platform;  // "android" or "ios"
    std::string Name;
    std::optional<std::string> From;  // none: the pod had no version
    std::string To;

    bool ChangesVersion() const { return !From || *From != To; }
    bool operator==(const Replacement&) const = default;
};

// Versions pinned over those the dependency files declare: Android packages by
// group:artifact, iOS pods by name.
class DependencyVersionOverrides {
public:
    struct Entry {
        std::string name;
        std::string version;
    };

    std::vector<Entry> android;
    std::vector<Entry> ios;

    // The overrides in force; none when they are none or empty.
    static void SetActive(std::shared_ptr<const DependencyVersionOverrides> overrides);
    static std::shared_ptr<const DependencyVersionOverrides> Active();

    bool IsEmpty() const { return android.empty() && ios.empty(); }
    std::optional<std::string> FindAndroidVersion(const std::string& artifact) const;
    std::optional<std::string> FindIosVersion(const std::string& pod) const;

    // The file's text with the versions replaced; each change is added to `replacements`
    // when given.
    std::string Apply(const std::string& dependenciesXml) const;
    std::string Apply(const std::string& dependenciesXml,
                      std::vector<Replacement>* replacements) const;
};

}  // namespace Zantry::Moxel::Build
