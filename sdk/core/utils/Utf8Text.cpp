#include "sdk/core/utils/Utf8Text.h"

namespace Zantry::Moxel::Core::Utils {

std::u32string Utf8Text::Decode(std::string_view text) {
    std::u32string out;
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        int length = 0;
        char32_t cp = 0;
        if (c < 0x80) {
            out.push_back(c);
            ++i;
            continue;
        } else if ((c & 0xE0) == 0xC0) {
            length = 2;
            cp = c & 0x1F;
        } else if ((c & 0xF0) == 0xE0) {
            length = 3;
            cp = c & 0x0F;
        } else if ((c & 0xF8) == 0xF0) {
            length = 4;
            cp = c & 0x07;
        } else {
            out.push_back(ReplacementCharacter);
            ++i;
            continue;
        }
        if (i + length > text.size()) {
            out.push_back(ReplacementCharacter);
            break;
        }
        bool ok = true;
        for (int k = 1; k < length; ++k) {
            const unsigned char cc = static_cast<unsigned char>(text[i + k]);
            if ((cc & 0xC0) != 0x80) {
                ok = false;
                break;
            }
            cp = (cp << 6) | (cc & 0x3F);
        }
        const bool overlong = (length == 2 && cp < 0x80) || (length == 3 && cp < 0x800) ||
                              (length == 4 && cp < 0x10000);
        if (!ok || overlong || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
            out.push_back(ReplacementCharacter);
            ++i;
            continue;
        }
        out.push_back(cp);
        i += length;
    }
    return out;
}

std::string Utf8Text::Encode(std::u32string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char32_t cp : text) {
        if (cp < 0x80) {
            out.push_back(static_cast<char>(cp));
        } else if (cp < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else if (cp < 0x10000) {
            out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        }
    }
    return out;
}

namespace {
// Latin Extended-A: in these runs the even code point is the capital.
bool EvenIsUpper(char32_t c) {
    return (c >= 0x100 && c <= 0x137) || (c >= 0x14A && c <= 0x177);
}
// ...and in these the odd one.
bool OddIsUpper(char32_t c) {
    return (c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E);
}
}  // namespace

bool Utf8Text::IsUpper(char32_t c) {
    if (c >= 'A' && c <= 'Z') return true;
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return true;
    if (EvenIsUpper(c)) return c % 2 == 0;
    if (OddIsUpper(c)) return c % 2 == 1;
    if (c == 0x178) return true;
    if (c >= 0x391 && c <= 0x3A9 && c != 0x3A2) return true;
    if (c >= 0x400 && c <= 0x42F) return true;
    return false;
}

bool Utf8Text::IsLower(char32_t c) {
    if (c >= 'a' && c <= 'z') return true;
    if (c >= 0xDF && c <= 0xFF && c != 0xF7) return true;
    if (EvenIsUpper(c)) return c % 2 == 1;
    if (OddIsUpper(c)) return c % 2 == 0;
    if (c == 0x138 || c == 0x149 || c == 0x17F) return true;
    if (c >= 0x3AC && c <= 0x3CE) return true;
    if (c >= 0x430 && c <= 0x45F) return true;
    return false;
}

char32_t Utf8Text::ToUpper(char32_t c) {
    if (c >= 'a' && c <= 'z') return c - 32;
    if (c < 0x80) return c;
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 0x20;
    if (c == 0xFF) return 0x178;
    if (EvenIsUpper(c) && c % 2 == 1) return c - 1;
    if (OddIsUpper(c) && c % 2 == 0) return c - 1;
    if (c >= 0x3B1 && c <= 0x3C9 && c != 0x3C2) return c - 0x20;
    if (c == 0x3C2) return 0x3A3;
    if (c >= 0x430 && c <= 0x44F) return c - 0x20;
    if (c >= 0x450 && c <= 0x45F) return c - 0x50;
    return c;
}

char32_t Utf8Text::ToLower(char32_t c) {
    if (c >= 'A' && c <= 'Z') return c + 32;
    if (c < 0x80) return c;
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 0x20;
    if (c == 0x178) return 0xFF;
    if (EvenIsUpper(c) && c % 2 == 0) return c + 1;
    if (OddIsUpper(c) && c % 2 == 1) return c + 1;
    if (c >= 0x391 && c <= 0x3A9 && c != 0x3A2) return c + 0x20;
    if (c >= 0x410 && c <= 0x42F) return c + 0x20;
    if (c >= 0x400 && c <= 0x40F) return c + 0x50;
    return c;
}

bool Utf8Text::IsDigit(char32_t c) {
    return c >= '0' && c <= '9';
}

bool Utf8Text::IsLetter(char32_t c) {
    if (c < 0x80) return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    if (IsUpper(c) || IsLower(c)) return true;
    if (c == 0xAA || c == 0xBA) return true;
    if (c >= 0x180 && c <= 0x24F) return true;  // Latin Extended-B
    if (c >= 0x370 && c <= 0x3FF) return c != 0x37E && c != 0x387 && c >= 0x386;
    if (c >= 0x400 && c <= 0x52F) return !(c >= 0x482 && c <= 0x489);
    if (c >= 0x531 && c <= 0x587) return true;                          // Armenian
    if (c >= 0x5D0 && c <= 0x5EA) return true;                          // Hebrew
    if (c >= 0x620 && c <= 0x64A) return true;                          // Arabic
    if (c >= 0x904 && c <= 0x939) return true;                          // Devanagari
    if (c >= 0xE01 && c <= 0xE30) return true;                          // Thai
    if (c >= 0x1E00 && c <= 0x1FFF) return true;                        // Latin and Greek extended
    if (c >= 0x3041 && c <= 0x30FF) return c != 0x30A0 && c != 0x30FB;  // kana
    if (c >= 0x3400 && c <= 0x9FFF) return true;                        // CJK
    if (c >= 0xAC00 && c <= 0xD7A3) return true;                        // Hangul
    if (c >= 0xF900 && c <= 0xFAFF) return true;                        // CJK compatibility
    return false;
}

bool Utf8Text::IsWhiteSpace(char32_t c) {
    return c == ' ' || (c >= 0x09 && c <= 0x0D) || c == 0x85 || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F ||
           c == 0x205F || c == 0x3000;
}

std::string Utf8Text::ToUpper(std::string_view text) {
    std::u32string cps = Decode(text);
    for (auto& c : cps) c = ToUpper(c);
    return Encode(cps);
}

std::string Utf8Text::ToLower(std::string_view text) {
    std::u32string cps = Decode(text);
    for (auto& c : cps) c = ToLower(c);
    return Encode(cps);
}

}  // namespace Zantry::Moxel::Core::Utils
