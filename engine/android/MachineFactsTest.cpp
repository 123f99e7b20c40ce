#include <gtest/gtest.h>

#include "engine/android/AndroidTestScope.h"
#include "engine/android/MachineFacts.h"
#include "engine/android/Sha256.h"

namespace Engine::Android {
namespace {

std::string Hex(const std::array<uint8_t, 32>& d) {
    std::string s;
    char buf[3];
    for (uint8_t b : d) {
        std::snprintf(buf, sizeof(buf), "%02x", b);
        s += buf;
    }
    return s;
}

TEST(Sha256Test, KnownDigests) {
    EXPECT_EQ(Hex(Sha256::Digest("")),
              "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    EXPECT_EQ(Hex(Sha256::Digest("abc")),
              "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    EXPECT_EQ(Hex(Sha256::Digest("abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq")),
              "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1");
}

TEST(MachineFactsTest, MachineIdMustBeWellFormed) {
    AndroidTestScope scope;
    scope.UseFakeSystem();
    EXPECT_FALSE(MachineFacts::MachineId());
    scope.WriteSystemFile("/var/lib/dbus/machine-id", "ABCDEF0123456789abcdef0123456789\n");
    EXPECT_EQ(MachineFacts::MachineId(), "abcdef0123456789abcdef0123456789");
    scope.WriteSystemFile("/etc/machine-id", "uninitialized\n");  // first boot, not yet made
    EXPECT_EQ(MachineFacts::MachineId(), "abcdef0123456789abcdef0123456789");
    scope.WriteSystemFile("/var/lib/dbus/machine-id", "\n");
    EXPECT_FALSE(MachineFacts::MachineId());
}

TEST(MachineFactsTest, MemoryWithoutMemAvailable) {
    AndroidTestScope scope;
    scope.WriteSystemFile("/proc/meminfo",
                          "MemTotal: 1000 kB\nMemFree: 100 kB\nBuffers: 10 kB\nCached: 200 kB\n");
    MemoryFacts m = MachineFacts::Memory();
    EXPECT_TRUE(m.known);
    EXPECT_EQ(m.totalBytes, 1000 * 1024);
    EXPECT_EQ(m.availableBytes, 310 * 1024);
    scope.WriteSystemFile("/proc/meminfo", "garbage\n");
    EXPECT_FALSE(MachineFacts::Memory().known);
}

}  // namespace
}  // namespace Engine::Android
