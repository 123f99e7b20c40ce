#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/Object.h"

namespace Engine {

// An asset object (settings, data tables) loaded by name or preloaded at start-up.
class ScriptableObject : public Object {
public:
    using Object::Object;
};

// Files under content/resources, by name without extension ("ZantrySettings",
// "DefaultJsons/Foo.Bar"). Typed loads go through a loader registered per type and are
// cached by name, including "not found".
class Resources {
public:
    static void SetRoot(const std::string& folder);
    static std::string root();

    // The first file whose name (less its extension) matches; nullopt when there is none.
    static std::optional<std::string> FindPath(const std::string& name);
    static std::optional<std::string> LoadText(const std::string& name);
    static bool Exists(const std::string& name) { return FindPath(name).has_value(); }

    template <class T>
    using Loader =
        std::function<std::shared_ptr<T>(const std::string& name, const std::string& text)>;

    template <class T>
    static void RegisterLoader(Loader<T> loader) {
        Loaders()[std::type_index(typeid(T))] =
            [loader](const std::string& name, const std::string& text) -> std::shared_ptr<void> {
            return loader(name, text);
        };
    }

    template <class T>
    static std::shared_ptr<T> Load(const std::string& name) {
        auto key = std::make_pair(std::type_index(typeid(T)), name);
        auto& cache = Cache();
        if (auto it = cache.find(key); it != cache.end())
            return std::static_pointer_cast<T>(it->second);
        std::shared_ptr<void> result;
        auto lit = Loaders().find(std::type_index(typeid(T)));
        if (lit != Loaders().end())
            if (auto text = LoadText(name)) result = lit->second(name, *text);
        cache[key] = result;
        return std::static_pointer_cast<T>(result);
    }

    // Assets present before any load (the usual "preloaded assets"); FindFirstLoaded
    // returns the first of a type, added or loaded.
    template <class T>
    static void AddPreloaded(std::shared_ptr<T> asset) {
        Preloaded().push_back({std::type_index(typeid(T)), asset});
    }
    template <class T>
    static std::shared_ptr<T> FindFirstLoaded() {
        for (auto& [type, asset] : Preloaded())
            if (type == std::type_index(typeid(T))) return std::static_pointer_cast<T>(asset);
        for (auto& [key, asset] : Cache())
            if (key.first == std::type_index(typeid(T)) && asset)
                return std::static_pointer_cast<T>(asset);
        return nullptr;
    }

    static void ClearCache();

private:
    using ErasedLoader =
        std::function<std::shared_ptr<void>(const std::string&, const std::string&)>;
    static std::map<std::type_index, ErasedLoader>& Loaders();
    static std::map<std::pair<std::type_index, std::string>, std::shared_ptr<void>>& Cache();
    static std::vector<std::pair<std::type_index, std::shared_ptr<void>>>& Preloaded();
};

}  // namespace Engine
