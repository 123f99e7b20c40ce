/*
 * Creates random identifiers and converts them to and from hexadecimal text. NewGuid draws 16
 * bytes from a pool owned by the calling thread, which refills itself 512 bytes at a time, enough
 * for 32 identifiers. A fork handler raises a shared counter in the child, and a pool that sees a
 * new count discards its inherited bytes. Writing and reading place hyphens before the same bytes:
 * 4, 6, 8 and 10.
 */
#include "engine/storage/Guid.h"

#include <pthread.h>
#include <sys/random.h>

#include <atomic>
#include <cstring>

#include <random>

#include "engine/core/Exceptions.h"

namespace Engine {

namespace {

// Bumped in a forked child, so the child does not hand out the identifiers its parent will.
std::atomic<unsigned> forkGeneration{0};

// Random bytes drawn from the system a block at a time, one block per thread: one system
// call for many identifiers instead of one each.
struct RandomPool {
    std::array<uint8_t, 512> bytes{};
    // Starting at the end means nothing is available, so the first Take fills the block.
    size_t used = bytes.size();
    unsigned generation = 0;

    // The count must not exceed the block size. Returns false if the system gives no bytes.
    bool Take(uint8_t* out, size_t count) {
        const unsigned now = forkGeneration.load(std::memory_order_relaxed);
        if (generation != now) {
            used = bytes.size();
            generation = now;
        }
        if (bytes.size() - used < count) {
            size_t filled = 0;
            // getrandom may deliver fewer bytes than asked for, so it is called until the block is
            // full.
            while (filled < bytes.size()) {
                const ssize_t n = getrandom(bytes.data() + filled, bytes.size() - filled, 0);
                if (n <= 0) return false;
                filled += static_cast<size_t>(n);
            }
            used = 0;
        }
        std::memcpy(out, bytes.data() + used, count);
        // Clears the bytes handed out, so the pool keeps no copy of them.
        std::memset(bytes.data() + used, 0, count);
        used += count;
        return true;
    }
};

}  // namespace

Guid Guid::NewGuid() {
    // A static initializer runs once per process, so the handler is registered a single time,
    // before this function first draws from a pool.
    static const bool registered = [] {
        pthread_atfork(nullptr, nullptr,
                       [] { forkGeneration.fetch_add(1, std::memory_order_relaxed); });
        return true;
    }();
    (void)registered;
    thread_local RandomPool pool;
    std::array<uint8_t, 16> b{};
    if (!pool.Take(b.data(), b.size())) {
        std::random_device device;
        for (auto& x : b) x = static_cast<uint8_t>(device());
    }
    // Replaces the upper four bits and keeps the lower ones: 0xAB becomes 0x4B.
    b[6] = static_cast<uint8_t>((b[6] & 0x0F) | 0x40);  // version 4
    // Replaces the top two bits, so the first digit of this byte is 8, 9, a or b: 0xFF becomes
    // 0xBF.
    b[8] = static_cast<uint8_t>((b[8] & 0x3F) | 0x80);  // RFC 4122 variant
    return Guid(b);
}

std::string Guid::ToString(std::string_view format) const {
    static constexpr char kHex[] = "0123456789abcdef";
    const bool hyphens = format.empty() || format == "D" || format == "d";
    if (!hyphens && format != "N" && format != "n")
        throw FormatException("Format string can be only \"D\", \"d\", \"N\" or \"n\".");
    // Prefilled with hyphens, so the loop only steps over their places.
    std::string out(hyphens ? 36 : 32, '-');
    char* p = out.data();
    for (size_t i = 0; i < bytes_.size(); ++i) {
        if (hyphens && (i == 4 || i == 6 || i == 8 || i == 10)) ++p;  // already a hyphen
        *p++ = kHex[bytes_[i] >> 4];
        *p++ = kHex[bytes_[i] & 0x0F];
    }
    return out;
}

std::optional<Guid> Guid::TryParse(std::string_view text) {
    if (text.size() >= 2 && text.front() == '{' && text.back() == '}')
        text = text.substr(1, text.size() - 2);
    // The length alone selects the form. Both forms then use up exactly the characters present, 32
    // digits plus 4 hyphens or none, so pos stays within the text.
    const bool hyphens = text.size() == 36;
    if (!hyphens && text.size() != 32) return std::nullopt;
    std::array<uint8_t, 16> b{};
    size_t pos = 0;
    for (size_t i = 0; i < 16; ++i) {
        if (hyphens && (i == 4 || i == 6 || i == 8 || i == 10)) {
            if (text[pos] != '-') return std::nullopt;
            ++pos;
        }
        int value = 0;
        for (int k = 0; k < 2; ++k) {
            const char ch = text[pos++];
            int digit;
            if (ch >= '0' && ch <= '9')
                digit = ch - '0';
            else if (ch >= 'a' && ch <= 'f')
                digit = ch - 'a' + 10;
            else if (ch >= 'A' && ch <= 'F')
                digit = ch - 'A' + 10;
            else
                return std::nullopt;
            value = value * 16 + digit;
        }
        b[i] = static_cast<uint8_t>(value);
    }
    return Guid(b);
}

}  // namespace Engine
