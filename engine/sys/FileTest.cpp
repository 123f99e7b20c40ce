/*
 * Runs the file layer against a real temporary folder: whole-file reads and writes, moves,
 * folders, atomic replacement, stale temporaries, the buffered writer and the asynchronous forms.
 * The tests build their paths from the fixture's folder, so nothing they create lies outside it.
 * Expected failures are checked by exception type, and in places also by what must remain
 * untouched afterwards. The replacement test adds a second thread that reads while the first one
 * writes.
 */
#include "engine/sys/File.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <atomic>
#include <filesystem>
#include <string>
#include <thread>

#include "engine/core/Exceptions.h"
#include "engine/sys/AtomicReplace.h"
#include "engine/sys/Directory.h"
#include "engine/sys/FileWriter.h"
#include "engine/testing/TestWorld.h"

namespace {

using namespace Engine;
namespace fs = std::filesystem;

// GoogleTest builds a new fixture object for each test, so dir is constructed anew each time.
class Files : public ::testing::Test {
protected:
    std::string P(const std::string& name) const { return dir.path() + "/" + name; }
    Testing::TempDir dir;
};

TEST_F(Files, WriteReadAppendAndTextBom) {
    const std::string f = P("a.txt");
    EXPECT_FALSE(File::Exists(f));
    File::WriteAllText(f, "hello");
    File::AppendAllText(f, " world");
    EXPECT_TRUE(File::Exists(f));
    EXPECT_EQ(File::ReadAllText(f), "hello world");
    EXPECT_EQ(File::Length(f), 11);
    // The hex escape ends at the t, which is not a hex digit; a text starting with a to f would be
    // swallowed by the last escape.
    File::WriteAllText(f, "\xEF\xBB\xBFtext");  // truncates; the mark is dropped on read
    EXPECT_EQ(File::ReadAllText(f), "text");
    // The bytes keep what the text read drops: 3 for the mark plus 4 for the text.
    EXPECT_EQ(File::ReadAllBytes(f).size(), 7u);
    File::FlushToDevice(f);
}

TEST_F(Files, FailuresNameThePathAndMissingFilesAreFineToDelete) {
    const std::string missing = P("missing.bin");
    try {
        File::ReadAllBytes(missing);
        FAIL() << "expected IOException";
    } catch (const IOException& e) {
        EXPECT_NE(std::string(e.what()).find(missing), std::string::npos);
    }
    EXPECT_NO_THROW(File::Delete(missing));
    EXPECT_THROW(File::WriteAllText(P("no/such/dir/x"), "x"), IOException);
    EXPECT_THROW(File::ReadAllBytes(dir.path()), IOException);  // a folder is not a file
    EXPECT_FALSE(File::Exists(dir.path()));
}

TEST_F(Files, MoveRefusesToOverwriteUnlessAsked) {
    File::WriteAllText(P("a"), "A");
    File::WriteAllText(P("b"), "B");
    EXPECT_THROW(File::Move(P("a"), P("b")), IOException);
    EXPECT_EQ(File::ReadAllText(P("b")), "B");
    File::Move(P("a"), P("b"), true);
    EXPECT_FALSE(File::Exists(P("a")));
    EXPECT_EQ(File::ReadAllText(P("b")), "A");
    File::Move(P("b"), P("c"));
    EXPECT_EQ(File::ReadAllText(P("c")), "A");
    EXPECT_THROW(File::Move(P("nothing"), P("d")), IOException);
}

TEST_F(Files, Folders) {
    const std::string deep = P("x/y/z");
    Directory::CreateDirectory(deep);
    Directory::CreateDirectory(deep);  // already there
    EXPECT_TRUE(Directory::Exists(deep));
    File::WriteAllText(deep + "/f", "1");
    EXPECT_THROW(Directory::Delete(P("x")), IOException);  // not empty
    Directory::Delete(P("x"), true);
    EXPECT_FALSE(Directory::Exists(P("x")));
    // Unlike File::Delete, deleting a folder that is not there is an error.
    EXPECT_THROW(Directory::Delete(P("x")), IOException);
    File::WriteAllText(P("plain"), "");
    EXPECT_THROW(Directory::CreateDirectory(P("plain")), IOException);
}

TEST_F(Files, AtomicReplaceNeverShowsAPartOrNoFile) {
    const std::string f = P("state.json");
    // Two contents of equal length and no common character: a torn read shows up as a mix or a
    // shorter string that equals neither.
    const std::string a(100000, 'a'), b(100000, 'b');
    File::ReplaceAtomically(f, a);
    std::atomic<bool> stop{false};
    std::atomic<int> bad{0}, reads{0};
    std::thread reader([&] {
        while (!stop) {
            std::string seen;
            try {
                seen = File::ReadAllText(f);
            } catch (const IOException&) {
                ++bad;  // the file was missing for a moment
                continue;
            }
            if (seen != a && seen != b) ++bad;
            ++reads;
        }
    });
    // Even rounds write b and odd ones a, so the first replaces the initial a and each round
    // changes the content.
    for (int i = 0; i < 50; ++i) File::ReplaceAtomically(f, i % 2 ? a : b);
    stop = true;
    reader.join();
    EXPECT_EQ(bad.load(), 0);
    // Without this the test would also pass if the reader never completed a read.
    EXPECT_GT(reads.load(), 0);
    // No temporary siblings are left behind.
    int entries = 0;
    for (auto& e : fs::directory_iterator(dir.path())) {
        (void)e;
        ++entries;
    }
    EXPECT_EQ(entries, 1);
    EXPECT_THROW(File::ReplaceAtomically(P("no/dir/f"), a), IOException);
}

// A replace never widens (or narrows) who may read the file; a new file is owner-only.
TEST_F(Files, AtomicReplaceKeepsTheTargetsModeAndMakesNewFilesOwnerOnly) {
    // With this mask a file created with mode 0666 would end up 0644, so the 0600 expected for the
    // fresh file cannot come from the mask.
    const mode_t oldMask = ::umask(022);
    struct Case {
        const char* name;
        int mode;  // -1: no file yet
        unsigned expected;
    };
    for (const Case& c :
         {Case{"secret", 0600, 0600u}, Case{"shared", 0640, 0640u}, Case{"fresh", -1, 0600u}}) {
        SCOPED_TRACE(c.name);
        const std::string f = P(c.name);
        if (c.mode >= 0) {
            File::WriteAllText(f, "old");
            ASSERT_EQ(::chmod(f.c_str(), static_cast<mode_t>(c.mode)), 0);
        }
        File::ReplaceAtomically(f, std::string_view("new"));
        struct stat st {};
        ASSERT_EQ(::stat(f.c_str(), &st), 0);
        // The mask drops the file type bits and keeps the permissions with setuid, setgid and
        // sticky: 0100600 becomes 0600.
        EXPECT_EQ(st.st_mode & 07777, c.expected);
        EXPECT_EQ(File::ReadAllText(f), "new");
    }
    ::umask(oldMask);
    std::string error;
    EXPECT_FALSE(ReplaceFileAtomically(P("no/dir/f"), "x", &error));
    EXPECT_NE(error.find("no/dir/f"), std::string::npos) << error;
}

TEST_F(Files, StaleTemporariesOfAFileAreRemovedAndNothingElse) {
    const std::string f = P("table.json");
    File::WriteAllText(f, "kept");
    for (const char* name : {"table.json.0123456789ab.tmp", "table.json.tmp-4242-7"})
        File::WriteAllText(P(name), "left by a crash");
    // Near misses: no temporary ending, another file's prefix, extra text after .tmp, and a letter
    // where the other form has a number.
    for (const char* name : {"table.json.backup", "other.json.0123456789ab.tmp",
                             "table.json.0123456789ab.tmp.keep", "table.json.tmp-x-1"})
        File::WriteAllText(P(name), "not ours");
    EXPECT_EQ(RemoveStaleTemporaries(f), 2);
    EXPECT_FALSE(File::Exists(P("table.json.0123456789ab.tmp")));
    EXPECT_FALSE(File::Exists(P("table.json.tmp-4242-7")));
    for (const char* name : {"table.json", "table.json.backup", "other.json.0123456789ab.tmp",
                             "table.json.0123456789ab.tmp.keep", "table.json.tmp-x-1"})
        EXPECT_TRUE(File::Exists(P(name))) << name;
}

TEST_F(Files, BufferedWriterFlushesOnRequestAndAtClose) {
    const std::string f = P("log.txt");
    {
        // With a 16-byte buffer, 5 bytes stay in memory until the flush, 40 go straight to the
        // file (5 + 40 = 45), and the last 3 arrive when the writer is destroyed (48).
        FileWriter w(f, FileWriter::Mode::Truncate, 16);
        w.Write("12345");
        EXPECT_EQ(File::Length(f), 0);  // still buffered
        w.Flush(true);
        EXPECT_EQ(File::Length(f), 5);
        w.Write(std::string(40, 'x'));  // larger than the buffer: written through
        EXPECT_EQ(File::Length(f), 45);
        w.Write("end");
    }
    EXPECT_EQ(File::Length(f), 48);
    {
        FileWriter w(f, FileWriter::Mode::Append);
        w.Write("+");
        w.Close();
        // Writing after Close throws instead of buffering bytes that would never reach the file.
        EXPECT_THROW(w.Write("x"), ObjectDisposedException);
    }
    EXPECT_EQ(File::ReadAllText(f).back(), '+');
}

TEST_F(Files, AsyncFormsRunOffTheCaller) {
    File::WriteAllText(P("async"), "data");
    auto read = File::ReadAllTextAsync(P("async"));
    // The bounded wait comes first, because Result waits without a limit and a stuck task would
    // hang the test.
    ASSERT_TRUE(read.Wait(std::chrono::seconds(10)));
    EXPECT_EQ(read.Result(), "data");
    auto missing = File::ReadAllBytesAsync(P("none"));
    // Wait reports only completion: a failed read still returns true here and shows in IsFaulted.
    ASSERT_TRUE(missing.Wait(std::chrono::seconds(10)));
    EXPECT_TRUE(missing.IsFaulted());
    auto write = File::WriteAllBytesAsync(P("w"), {1, 2, 3});
    ASSERT_TRUE(write.Wait(std::chrono::seconds(10)));
    EXPECT_EQ(File::Length(P("w")), 3);
}

}  // namespace
