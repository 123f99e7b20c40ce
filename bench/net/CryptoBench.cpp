#include <benchmark/benchmark.h>

#include <vector>

#include "engine/sys/Crypto.h"

namespace {

using namespace Engine;

// What the checksummed file format pays per encryption: a PBKDF2 derivation of key and
// initialisation vector (10,000 iterations) and AES-256-CBC over a 1 KiB payload.
void BM_Pbkdf2ThenAes1KiB(benchmark::State& state) {
    const auto password = Crypto::AsBytes("a base64 key text from the keychain");
    const std::vector<uint8_t> salt = Crypto::RandomBytes(16);
    const std::vector<uint8_t> payload(1024, 0x42);
    for (auto _ : state) {
        const auto derived = Crypto::Pbkdf2Sha256(password, salt, 10000, 48);
        const auto key = std::span(derived).first(32);
        const auto iv = std::span(derived).subspan(32, 16);
        auto cipher = Crypto::AesCbcEncrypt(key, iv, payload);
        benchmark::DoNotOptimize(cipher.data());
    }
}
BENCHMARK(BM_Pbkdf2ThenAes1KiB)->Unit(benchmark::kMillisecond);

}  // namespace
