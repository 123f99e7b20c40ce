/*
 * Turns bytes into Base64 text and back. Encoding writes over a string that is already the right
 * length and full of '=', three input bytes at a time through a table of character pairs. Decoding
 * first copies the text without white space, then checks and unpacks it in groups of four. The
 * throwing Decode is a wrapper that turns a false from TryDecode into a FormatException.
 */
#include "engine/sys/Base64.h"

#include <cstring>

#include "engine/core/Exceptions.h"

namespace Engine {

namespace {
constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

int Value(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// Every 12-bit value's two characters, so three bytes take two look-ups.
struct PairTable {
    char pairs[4096][2];
    constexpr PairTable() : pairs() {
        for (int v = 0; v < 4096; ++v) {
            pairs[v][0] = kAlphabet[v >> 6];
            pairs[v][1] = kAlphabet[v & 63];
        }
    }
};
constexpr PairTable kPairs;

}  // namespace

std::string Base64::Encode(std::span<const uint8_t> data) {
    // The length rounds up to whole groups: 4 bytes give (4 + 2) / 3 * 4 = 8 characters.
    std::string out((data.size() + 2) / 3 * 4, '=');
    char* o = out.data();
    const uint8_t* in = data.data();
    const size_t whole = data.size() / 3 * 3;
    size_t i = 0;
    for (; i < whole; i += 3, o += 4) {
        // "Man" is 0x4D616E: the upper 12 bits, 0x4D6, select "TW" and the lower 12, 0x16E, select
        // "Fu".
        const uint32_t v = (uint32_t(in[i]) << 16) | (uint32_t(in[i + 1]) << 8) | in[i + 2];
        std::memcpy(o, kPairs.pairs[v >> 12], 2);
        std::memcpy(o + 2, kPairs.pairs[v & 0xFFF], 2);
    }
    // The tail's padding is already there.
    const size_t rest = data.size() - i;
    // One byte left fills two characters and two bytes fill three, with zeros in the unused low
    // bits: "M" becomes "TQ==".
    if (rest == 1) {
        const uint32_t v = data[i] << 16;
        o[0] = kAlphabet[(v >> 18) & 63];
        o[1] = kAlphabet[(v >> 12) & 63];
    } else if (rest == 2) {
        const uint32_t v = (data[i] << 16) | (data[i + 1] << 8);
        o[0] = kAlphabet[(v >> 18) & 63];
        o[1] = kAlphabet[(v >> 12) & 63];
        o[2] = kAlphabet[(v >> 6) & 63];
    }
    return out;
}

std::string Base64::Encode(std::string_view text) {
    return Encode(
        std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}

bool Base64::TryDecode(std::string_view text, std::vector<uint8_t>& out) {
    std::string clean;
    clean.reserve(text.size());
    for (char c : text)
        if (!IsSpace(c)) clean += c;
    if (clean.size() % 4 != 0) return false;
    size_t padding = 0;
    if (!clean.empty() && clean.back() == '=') ++padding;
    if (clean.size() >= 2 && clean[clean.size() - 2] == '=') ++padding;
    std::vector<uint8_t> result;
    result.reserve(clean.size() / 4 * 3);
    for (size_t i = 0; i < clean.size(); i += 4) {
        const bool last = i + 4 == clean.size();
        uint32_t v = 0;
        for (size_t k = 0; k < 4; ++k) {
            const char c = clean[i + k];
            int d;
            if (c == '=') {
                // '=' may stand only in the counted places at the very end. "AB=C" counts one
                // padding character, so the '=' at k = 2 is below 4 - 1 and is refused.
                if (!last || k < 4 - padding) return false;
                d = 0;
            } else {
                d = Value(c);
                if (d < 0) return false;
            }
            v = (v << 6) | static_cast<uint32_t>(d);
        }
        result.push_back(static_cast<uint8_t>(v >> 16));
        // Padding cuts the last group: "TQ==" yields one byte and a single '=' yields two.
        if (!last || padding < 2) result.push_back(static_cast<uint8_t>(v >> 8));
        if (!last || padding < 1) result.push_back(static_cast<uint8_t>(v));
    }
    // Assigned only on success, so a failed call leaves the caller's vector as it was.
    out = std::move(result);
    return true;
}

std::vector<uint8_t> Base64::Decode(std::string_view text) {
    std::vector<uint8_t> out;
    if (!TryDecode(text, out))
        throw FormatException(
            "The input is not a valid Base-64 string: it has a non-base 64 character, more "
            "than two padding characters, or a wrong length.");
    return out;
}

}  // namespace Engine
