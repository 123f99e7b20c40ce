/*
 * Checks the shape, uniqueness and text forms of Guid. Uniqueness is tried within one thread,
 * across a fork and across threads, because identifiers come from buffered random bytes that could
 * otherwise be handed out twice.
 */
#include "engine/storage/Guid.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <set>
#include <string>
#include <thread>

namespace Engine {
namespace {

TEST(Guid, NewGuidsAreRandomVersion4InLowerCase) {
    // 200 identifiers use 3200 bytes, more than one 512-byte block, so refills are covered too.
    std::set<std::string> seen;
    for (int i = 0; i < 200; ++i) {
        const std::string text = Guid::NewGuid().ToString();
        ASSERT_EQ(text.size(), 36u);
        for (size_t k = 0; k < text.size(); ++k) {
            if (k == 8 || k == 13 || k == 18 || k == 23)
                ASSERT_EQ(text[k], '-') << text;
            else
                ASSERT_TRUE((text[k] >= '0' && text[k] <= '9') ||
                            (text[k] >= 'a' && text[k] <= 'f'))
                    << text;
        }
        // Character 14 is the first digit of byte 6, which holds the version; character 19 is the
        // first digit of byte 8, which holds the variant.
        EXPECT_EQ(text[14], '4') << text;
        EXPECT_NE(std::string("89ab").find(text[19]), std::string::npos) << text;
        seen.insert(text);
    }
    EXPECT_EQ(seen.size(), 200u);
}

// Identifiers are drawn from a block of random bytes kept per thread: a forked child must not
// hand out the ones its parent goes on to use, nor two threads the same ones.
TEST(Guid, AForkedChildAndOtherThreadsDrawIdentifiersOfTheirOwn) {
    (void)Guid::NewGuid();  // the parent's block is filled before the fork
    int pipeFds[2];
    ASSERT_EQ(pipe(pipeFds), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The child has its own copy of memory, so its identifier has to come back through the
        // pipe.
        const auto bytes = Guid::NewGuid().bytes();
        const bool ok = write(pipeFds[1], bytes.data(), bytes.size()) ==
                        static_cast<ssize_t>(bytes.size());
        // Leaves without running the exit handlers or flushing the streams inherited from the
        // parent.
        _exit(ok ? 0 : 1);
    }
    // With the parent's write end closed, a child that dies before writing makes the read return 0
    // instead of blocking.
    close(pipeFds[1]);
    std::array<uint8_t, 16> fromChild{};
    ASSERT_EQ(read(pipeFds[0], fromChild.data(), fromChild.size()), 16);
    close(pipeFds[0]);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    // At the fork both processes held the same unused bytes; had the child kept them, these two
    // identifiers would be equal.
    EXPECT_NE(Guid(fromChild), Guid::NewGuid());

    std::set<std::string> seen;
    for (int i = 0; i < 50; ++i) seen.insert(Guid::NewGuid().ToString());
    std::string other;
    // join comes before other is read, so the thread has finished writing it.
    std::thread([&other] { other = Guid::NewGuid().ToString(); }).join();
    EXPECT_EQ(seen.count(other), 0u);
}

TEST(Guid, ParsesItsTextForms) {
    const std::string text = "15b1aa6d-9cae-4e5e-8950-c49e68cdc16d";
    auto g = Guid::TryParse(text);
    ASSERT_TRUE(g);
    EXPECT_EQ(g->ToString(), text);
    EXPECT_EQ(g->ToString("N"), "15b1aa6d9cae4e5e8950c49e68cdc16d");
    EXPECT_EQ(Guid::TryParse("{15B1AA6D-9CAE-4E5E-8950-C49E68CDC16D}"), g);
    EXPECT_EQ(Guid::TryParse("15b1aa6d9cae4e5e8950c49e68cdc16d"), g);
    EXPECT_EQ(Guid::Empty().ToString(), "00000000-0000-0000-0000-000000000000");
    // In turn: no text, 35 characters, an underscore in a hyphen's place, and letters that are not
    // hexadecimal digits.
    for (const char* bad :
         {"", "15b1aa6d-9cae-4e5e-8950-c49e68cdc16", "15b1aa6d_9cae-4e5e-8950-c49e68cdc16d",
          "zzb1aa6d-9cae-4e5e-8950-c49e68cdc16d"})
        EXPECT_FALSE(Guid::TryParse(bad)) << bad;
}

}  // namespace
}  // namespace Engine
