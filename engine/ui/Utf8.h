/*
 * Works on UTF-8 by telling lead bytes from continuation bytes, so counts, cuts and deletions fall
 * on code point boundaries.
 */
#pragma once

// UTF-8 helpers for text entry; internal to engine/ui.

#include <cstddef>
#include <string>

namespace Engine::UI::detail {

inline bool IsContinuation(unsigned char c) {
    return (c & 0xC0) == 0x80;
}

inline size_t CodePointCount(const std::string& s) {
    size_t n = 0;
    for (unsigned char c : s) n += !IsContinuation(c);
    return n;
}

// The first `count` code points.
inline std::string TruncateCodePoints(const std::string& s, size_t count) {
    size_t seen = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        if (IsContinuation(static_cast<unsigned char>(s[i]))) continue;
        // This lead byte starts the first code point past the limit: "éa" with count 1 cuts at
        // index 2, keeping both bytes of "é".
        if (seen == count) return s.substr(0, i);
        ++seen;
    }
    return s;
}

inline void PopCodePoint(std::string& s) {
    while (!s.empty()) {
        const unsigned char c = static_cast<unsigned char>(s.back());
        s.pop_back();
        // The lead byte goes last, after its continuation bytes.
        if (!IsContinuation(c)) return;
    }
}

}  // namespace Engine::UI::detail
