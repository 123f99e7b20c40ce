#include "sdk/core/results/ReasonText.h"

#include "engine/core/Exceptions.h"
#include "engine/storage/CultureInfo.h"
#include "engine/storage/NumberFormat.h"
#include "sdk/core/diagnostics/ExceptionExtensions.h"

namespace Zantry::Moxel::Results {

std::string ReasonText::Join(const std::vector<std::string>& parts, const std::string& separator) {
    std::string out;
    for (size_t i = 0; i < parts.size(); ++i) {
        if (i) out += separator;
        out += parts[i];
    }
    return out;
}

void ReasonText::AddMetadata(Metadata& metadata, const std::string& name, MetadataValue value) {
    for (const auto& entry : metadata)
        if (entry.first == name)
            throw ::Engine::ArgumentException(
                "An item with the same key has already been added. Key: " + name);
    metadata.emplace_back(name, std::move(value));
}

std::string ReasonText::Build(const std::string& typeName, const std::vector<Item>& items) {
    std::vector<std::string> shown;
    for (const auto& [label, value] : items)
        if (!value.empty()) shown.push_back(label + "='" + value + "'");
    if (shown.empty()) return typeName;
    return typeName + " with " + Join(shown, ", ");
}

std::string ReasonText::OfValue(const MetadataValue& value) {
    const auto& invariant = ::Engine::CultureInfo::InvariantCulture();
    return std::visit(
        [&](const auto& v) -> std::string {
            using V = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<V, std::monostate>)
                return "";
            else if constexpr (std::is_same_v<V, bool>)
                return v ? "True" : "False";
            else if constexpr (std::is_same_v<V, std::string>)
                return v;
            else
                return ::Engine::NumberFormat::ToString(v, {}, invariant);
        },
        value);
}

std::string ReasonText::OfMetadata(const Metadata& metadata) {
    std::vector<std::string> entries;
    for (const auto& [name, value] : metadata)
        entries.push_back("[" + name + ", " + OfValue(value) + "]");
    return Join(entries, "; ");
}

std::string ReasonText::OfException(const std::exception_ptr& exception) {
    if (!exception) return "";
    try {
        std::rethrow_exception(exception);
    } catch (const std::exception& e) {
        return Core::Diagnostics::ExceptionExtensions::ToText(e);
    } catch (...) {
        return "unknown exception";
    }
}

std::string ReasonText::MessageOf(const std::exception_ptr& exception) {
    if (!exception) return "";
    try {
        std::rethrow_exception(exception);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "";
    }
}

}  // namespace Zantry::Moxel::Results
