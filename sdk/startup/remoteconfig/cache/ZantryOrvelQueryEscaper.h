#pragma once

#include <string>
#include <string_view>

namespace Zantry::Moxel::Internal::ZantryOrvel {

// Escapes a name or value for the request address: ASCII letters, digits and
// "-._~!$'()*,:@/?" stay as they are, every other UTF-8 byte becomes "%" and two
// upper-case hex digits.
class ZantryOrvelQueryEscaper {
public:
    static std::string Escape(std::string_view text);
};

}  // namespace Zantry::Moxel::Internal::ZantryOrvel
