/*
 * Turns dependency XML into lists of pods and packages. GetDependencies reads the file as text,
 * lets the active version overrides edit that text, and hands the result to Parse, so the parsed
 * structs already carry the pinned versions. Parse can also be called by itself on a string, and
 * then no overrides are applied. Each failure ends as a DependencyFileError.
 */
#include "sdk/startup/dependencies/Dependencies.h"

#include <fstream>
#include <pugixml.hpp>
#include <sstream>

#include "sdk/startup/dependencies/DependencyVersionOverrides.h"

namespace Zantry::Moxel::Build {

namespace {
std::vector<std::string> Texts(const pugi::xml_node& list, const char* item) {
    std::vector<std::string> out;
    for (const pugi::xml_node& n : list.children(item)) out.emplace_back(n.text().get());
    return out;
}
}  // namespace

// "com.ads:core:1.2.3@aar" is cut after its last colon to "1.2.3@aar" and then to "1.2.3". A Spec
// without a colon is used whole.
std::string AndroidPackage::Version() const {
    const size_t colon = Spec.rfind(':');
    std::string version = colon == std::string::npos ? Spec : Spec.substr(colon + 1);
    const std::string aar = "@aar";
    if (version.size() >= aar.size() &&
        version.compare(version.size() - aar.size(), aar.size(), aar) == 0)
        version.erase(version.size() - aar.size());
    return version;
}

Dependencies Dependencies::Parse(const std::string& xml) {
    pugi::xml_document doc;
    const pugi::xml_parse_result parsed = doc.load_string(xml.c_str());
    if (!parsed) throw DependencyFileError(parsed.description());
    const pugi::xml_node root = doc.child("dependencies");
    if (!root) throw DependencyFileError("no <dependencies> element");

    // pugixml answers a lookup of an absent element or attribute with an empty handle whose text
    // is "", so missing optional parts become empty strings or empty lists instead of errors.
    Dependencies d;
    d.EngineVersion = root.child("engineVersion").text().get();
    for (const pugi::xml_node& pod : root.child("iosPods").children("iosPod")) {
        IosPod p;
        p.Name = pod.attribute("name").value();
        p.Version = pod.attribute("version").value();
        p.MinTargetSdk = pod.attribute("minTargetSdk").value();
        p.Sources = Texts(pod.child("sources"), "source");
        d.IosPods.push_back(std::move(p));
    }
    for (const pugi::xml_node& pkg : root.child("androidPackages").children("androidPackage")) {
        AndroidPackage p;
        p.Spec = pkg.attribute("spec").value();
        p.Mopubkey = pkg.attribute("mopubkey").value();
        p.Repositories = Texts(pkg.child("repositories"), "repository");
        d.AndroidPackages.push_back(std::move(p));
    }
    return d;
}

Dependencies Dependencies::GetDependencies(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw DependencyFileError("Cannot read dependency file " + path);
    std::ostringstream text;
    text << in.rdbuf();
    std::string xml = text.str();
    // This must come before parsing, because the overrides work on raw text and not on the
    // structs.
    if (const auto active = DependencyVersionOverrides::Active()) xml = active->Apply(xml);
    try {
        return Parse(xml);
    } catch (const DependencyFileError& e) {
        // Parse knows only the text, so the path is added here.
        throw DependencyFileError("Malformed dependency file " + path + ": " + e.what());
    }
}

}  // namespace Zantry::Moxel::Build
