/*
 * Reads records with one shared set of lenient options, built on first use, and names the kind of
 * a JSON value for log messages.
 */
#include "sdk/startup/remoteconfig/document/ZantryOrvelRequest.h"

namespace Zantry::Moxel::Internal::ZantryOrvel {

const ::Engine::JsonReadOptions& ZantryOrvelRequest::SerializerSettings() {
    static const ::Engine::JsonReadOptions options = [] {
        ::Engine::JsonReadOptions o;
        o.lenientValues = true;
        o.caseInsensitiveKeys = true;
        return o;
    }();
    return options;
}

::Engine::AnyRecord ZantryOrvelRequest::ReadRecord(const ::Engine::TypeInfo& type,
                                                   const ::Engine::Json& json,
                                                   ::Engine::JsonReadResult& result) {
    ::Engine::AnyRecord record = type.ReadJson(json, result, SerializerSettings());
    // A record that was only partly read is dropped here, so a caller never sees half-filled
    // members.
    if (!result.ok()) return {};
    return record;
}

std::string ZantryOrvelRequest::TokenKind(const ::Engine::Json& json) {
    if (json.is_object()) return "Object";
    if (json.is_array()) return "Array";
    // The split follows how the number was written: 3 is Integer, 3.0 is Float.
    if (json.is_number_integer()) return "Integer";
    if (json.is_number_float()) return "Float";
    if (json.is_string()) return "String";
    if (json.is_boolean()) return "Boolean";
    if (json.is_null()) return "Null";
    return "Undefined";
}

}  // namespace Zantry::Moxel::Internal::ZantryOrvel
