#pragma once

#include <string>
#include <typeindex>
#include <typeinfo>

namespace Zantry::Moxel::Core::Utils {

// Readable type names: the C++ name with "::" written as ".", so
// Zantry::Moxel::Core::CorePackage reads "Zantry.Moxel.Core.CorePackage".
class TypeName {
public:
    static std::string Of(const std::type_info& type);
    static std::string Of(std::type_index type);
    template <class T>
    static std::string Of() {
        return Of(typeid(T));
    }
    // The last part of a full name, without template arguments ("CorePackage").
    static std::string ShortName(const std::string& fullName);
};

}  // namespace Zantry::Moxel::Core::Utils
