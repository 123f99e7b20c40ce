/*
 * Maps resource names to files below one root folder and reads them as text. It also holds the
 * loader, cache and preload tables that the typed templates in the header work on.
 */
#include "engine/core/Resources.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace Engine {

namespace fs = std::filesystem;

namespace {
std::string& Root() {
    static std::string r = [] {
        // Read once, on first use; an empty variable counts as unset.
        if (const char* c = std::getenv("BOWLING_CONTENT"); c && *c)
            return (fs::path(c) / "resources").string();
#ifdef BOWLING_DEFAULT_CONTENT
        return (fs::path(BOWLING_DEFAULT_CONTENT) / "resources").string();
#else
        return std::string("content/resources");
#endif
    }();
    return r;
}

// A resource name is relative and stays inside the root.
bool SafeName(const std::string& name) {
    if (name.empty() || name[0] == '/') return false;
    // Compares whole path parts, so "a..b" passes while "a/../b" is refused.
    for (const auto& part : fs::path(name))
        if (part == "..") return false;
    return true;
}
}  // namespace

void Resources::SetRoot(const std::string& folder) {
    Root() = folder;
    // Cached results, misses included, belong to the old folder. Loaders and preloaded assets
    // stay.
    ClearCache();
}
std::string Resources::root() {
    return Root();
}

std::optional<std::string> Resources::FindPath(const std::string& name) {
    if (!SafeName(name)) return std::nullopt;
    fs::path full = fs::path(Root()) / name;
    fs::path dir = full.parent_path();
    // Extensions are appended, not replaced: "DefaultJsons/Foo.Bar" looks for "Foo.Bar.json"
    // first.
    std::string stem = full.filename().string();
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) return std::nullopt;
    // Earlier entries win when several files share a name; the empty one matches a name given with
    // its extension.
    static const char* preferred[] = {".json", ".txt", ".bytes", ".asset", ""};
    for (const char* ext : preferred) {
        fs::path p = dir / (stem + ext);
        if (fs::is_regular_file(p, ec)) return p.string();
    }
    // Fallback for other extensions. Directory order is unspecified, so with two candidates either
    // may be returned.
    for (const auto& entry : fs::directory_iterator(dir, ec))
        if (entry.is_regular_file() && entry.path().stem().string() == stem)
            return entry.path().string();
    return std::nullopt;
}

std::optional<std::string> Resources::LoadText(const std::string& name) {
    auto path = FindPath(name);
    if (!path) return std::nullopt;
    std::ifstream in(*path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

void Resources::ClearCache() {
    // Assets that callers still hold stay alive through their own shared pointers.
    Cache().clear();
}

std::map<std::type_index, Resources::ErasedLoader>& Resources::Loaders() {
    static std::map<std::type_index, ErasedLoader> m;
    return m;
}
std::map<std::pair<std::type_index, std::string>, std::shared_ptr<void>>& Resources::Cache() {
    static std::map<std::pair<std::type_index, std::string>, std::shared_ptr<void>> m;
    return m;
}
std::vector<std::pair<std::type_index, std::shared_ptr<void>>>& Resources::Preloaded() {
    static std::vector<std::pair<std::type_index, std::shared_ptr<void>>> v;
    return v;
}

}  // namespace Engine
