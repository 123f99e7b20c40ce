#pragma once

#include <stdexcept>
#include <string>
#include <vector>

namespace Zantry::Moxel::Build {

struct IosPod {
    std::string Name;
    std::string Version;
    std::string MinTargetSdk;
    std::vector<std::string> Sources;
};

struct AndroidPackage {
    std::string Spec;  // group:artifact:version, maybe followed by "@aar"
    std::string Mopubkey;
    std::vector<std::string> Repositories;

    // The coordinate's text after its last ':', without "@aar".
    std::string Version() const;
};

// A dependency-declaration file of the engine's external dependency manager.
struct Dependencies {
    std::string EngineVersion;
    std::vector<IosPod> IosPods;
    std::vector<AndroidPackage> AndroidPackages;

    // Reads the file, with the active version overrides applied to its text first. A file
    // that is missing or not such XML throws DependencyFileError naming the path.
    static Dependencies GetDependencies(const std::string& path);
    static Dependencies Parse(const std::string& xml);
};

class DependencyFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace Zantry::Moxel::Build
