/*
 * Tests CompressedFileSystem against real files in the test world's data folder, comparing raw
 * bytes on disk as well as what reads return. Calls run through Capture, Await or AwaitVoid, which
 * turn a result or an exception into an Outcome, so success and failure are checked with one
 * equality. A scripted in-memory keychain shared between fixture and file system lets a test
 * remove the key, refuse writes or delay readiness between calls. The later tests plant files by
 * hand to imitate damage and interrupted writes, so their set-up order matters.
 */
#include "sdk/core/io/CompressedFileSystem.h"

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <mutex>
#include <thread>

#include "engine/core/Exceptions.h"
#include "engine/sys/Crypto.h"
#include "engine/sys/InvalidDataException.h"
#include "engine/sys/Tasks.h"
#include "engine/testing/TestWorld.h"
#include "sdk/core/io/InvalidDataWithCauseException.h"
#include "sdk/core/testing/SdkCoreTestEnvironment.h"
#include "sdk/core/testing/TaskWaiting.h"
#include "sdk/core/testing/TestFiles.h"
#include "sdk/core/utils/FileNotFoundException.h"

namespace Zantry::Moxel::Core::IO {
namespace {

using namespace std::chrono_literals;
using Bytes = std::vector<uint8_t>;
using Compression::CompressionAlgo;
namespace fs = std::filesystem;

// The bare exception message. Comparisons put "InvalidData: " in front of it, because Capture
// prefixes the error's kind.
constexpr const char* kChecksumFailed =
    "File checksum verification failed. The file may be corrupted or tampered.";

Bytes Text(const std::string& s) {
    return {s.begin(), s.end()};
}

// An in-memory keychain whose readiness and writes a test scripts.
class FakeKeychain final : public Keychain::IKeychainService {
public:
    // Atomic because the test thread flips it while the task started by WaitForReady polls it on
    // its own.
    std::atomic<bool> ready{true};
    std::atomic<bool> failWrites{false};

    ::Engine::Task<void> WaitForReady(double, ::Engine::CancellationToken token) override {
        // The timeout argument is ignored, so the wait ends only when ready turns true or the
        // token is cancelled. The lambda holds a raw this, so the keychain must outlive the task.
        return ::Engine::Tasks::Run([this, token] {
            while (!ready) {
                token.ThrowIfCancellationRequested();
                std::this_thread::sleep_for(2ms);
            }
        });
    }
    bool IsReady() override { return ready; }
    bool HasKey(const std::string& key) override {
        std::lock_guard<std::mutex> lock(mutex_);
        return entries_.count(key) > 0;
    }
    bool SetString(const std::string& key, const std::string& value) override {
        // Returns before touching the map, so a refused write leaves any earlier value in place.
        if (failWrites) return false;
        std::lock_guard<std::mutex> lock(mutex_);
        entries_[key] = value;
        return true;
    }
    std::string GetString(const std::string& key, const std::string& def) override {
        std::lock_guard<std::mutex> lock(mutex_);
        auto it = entries_.find(key);
        return it == entries_.end() ? def : it->second;
    }
    // Reports success even when the key was absent.
    bool DeleteKey(const std::string& key) override {
        std::lock_guard<std::mutex> lock(mutex_);
        entries_.erase(key);
        return true;
    }
    void Dispose() override {}

private:
    std::mutex mutex_;
    std::map<std::string, std::string> entries_;
};

// What a call gave: its bytes, or its error's kind and message.
struct Outcome {
    // On success error is empty. Bytes may be empty on success too, so error alone tells the two
    // outcomes apart.
    std::string bytes;
    std::string error;
    bool operator==(const Outcome&) const = default;
};
// Lets a failed EXPECT_EQ print the bytes or the error as readable text.
std::ostream& operator<<(std::ostream& os, const Outcome& o) {
    return os << (o.error.empty() ? "bytes \"" + o.bytes + "\"" : "error " + o.error);
}

// The first matching cast wins, so a type derived from another one listed here has to be tested
// before its base.
std::string Kind(const std::exception& e) {
    if (dynamic_cast<const Utils::FileNotFoundException*>(&e)) return "FileNotFound";
    if (dynamic_cast<const ::Engine::InvalidDataException*>(&e)) return "InvalidData";
    if (dynamic_cast<const ::Engine::InvalidOperationException*>(&e)) return "InvalidOperation";
    if (dynamic_cast<const ::Engine::ArgumentException*>(&e)) return "Argument";
    if (dynamic_cast<const ::Engine::IOException*>(&e)) return "IO";
    return "other";
}

// Error text always starts with the kind and a colon, so it is non-empty even for an exception
// with an empty message. Anything not derived from std::exception passes through and fails the
// test.
Outcome Capture(const std::function<Bytes()>& call) {
    try {
        const Bytes b = call();
        return {std::string(b.begin(), b.end()), ""};
    } catch (const std::exception& e) {
        return {"", Kind(e) + ": " + e.what()};
    }
}
// The task is started inside Capture, so an exception thrown by the call itself and one stored in
// the task and rethrown by Result give the same Outcome.
Outcome Await(const std::function<::Engine::Task<Bytes>()>& start) {
    return Capture([&] {
        auto task = start();
        EXPECT_TRUE(Testing::WaitPumping(task));
        return task.Result();
    });
}
// A task that succeeds yields empty bytes and no error, which equals a default Outcome{}.
Outcome AwaitVoid(const std::function<::Engine::Task<void>()>& start) {
    return Capture([&] {
        auto task = start();
        EXPECT_TRUE(Testing::WaitPumping(task));
        task.Result();
        return Bytes{};
    });
}

class CompressedFileSystemTest : public ::testing::Test {
protected:
    std::string Path(const std::string& name) const { return world.dataPath() + "/" + name; }

    // Read and ReadAsync must agree; returns what they gave.
    Outcome ReadBoth(CompressedFileSystem& fs, const std::string& path) {
        // The synchronous read goes first, and both see the same file. A read that changed the
        // file or the keychain could therefore show up as a mismatch.
        const Outcome sync = Capture([&] { return fs.Read(path); });
        const Outcome async = Await([&] { return fs.ReadAsync(path); });
        EXPECT_EQ(sync, async) << path;
        return sync;
    }

    Testing::SdkCoreTestEnvironment env;
    ::Engine::Testing::TestWorld world;
    std::shared_ptr<FakeKeychain> keychain = std::make_shared<FakeKeychain>();
    // Must stay declared after keychain: members are initialised in declaration order, and this
    // one copies that pointer. Sharing the object is what lets tests script the keychain after
    // construction.
    CompressedFileSystem fs{keychain};
};

TEST_F(CompressedFileSystemTest, PlainFileIsHeaderChecksumAndContents) {
    const std::string path = Path("abc.bin");
    fs.Write(path, Text("abc"));
    const Bytes file = Testing::ReadBytes(path);
    // 6 header bytes, 32 checksum bytes and 3 content bytes make 41.
    ASSERT_EQ(file.size(), 41u);
    // Version 1, options 0x20 (checksum present, compression id 0, not encrypted), then the length
    // 3 as four little-endian bytes.
    const Bytes header = {0x01, 0x20, 0x03, 0x00, 0x00, 0x00};
    EXPECT_EQ(Bytes(file.begin(), file.begin() + 6), header);
    // The hash input is the header directly followed by the payload; the checksum field between
    // them in the file is left out.
    Bytes hashed = header;
    hashed.insert(hashed.end(), {'a', 'b', 'c'});
    EXPECT_EQ(Bytes(file.begin() + 6, file.begin() + 38), ::Engine::Crypto::Sha256(hashed));
    EXPECT_EQ(Bytes(file.begin() + 38, file.end()), Text("abc"));
    EXPECT_EQ(fs.ReadText(path), "abc");
    // A completed write must clean up both of its side files.
    EXPECT_FALSE(fs.Exists(path + ".tmp"));
    EXPECT_FALSE(fs.Exists(path + ".tmp.bak"));
}

TEST_F(CompressedFileSystemTest, EveryCompressionAndEncryptionRoundTripsSyncAndAsync) {
    const std::string contents = std::string(2000, 'r') + "ünïcode";
    for (int id = 0; id <= 4; ++id) {
        for (bool encrypt : {false, true}) {
            SCOPED_TRACE(std::to_string(id) + (encrypt ? " encrypted" : ""));
            const auto algo = static_cast<CompressionAlgo>(id);
            // The bool prints as 0 or 1, so id 2 encrypted goes to "sync21" and no two
            // combinations share a file.
            const std::string a = Path("sync" + std::to_string(id) + std::to_string(encrypt));
            const std::string b = Path("async" + std::to_string(id) + std::to_string(encrypt));
            fs.WriteText(a, contents, algo, encrypt);
            EXPECT_EQ(AwaitVoid([&] { return fs.WriteTextAsync(b, contents, algo, encrypt); }),
                      Outcome{});
            // 0x30 joins the encrypted bit 0x10 and the checksum bit 0x20. Id 2 gives 0x22 plain
            // and 0x32 encrypted.
            const uint8_t options = static_cast<uint8_t>(id | (encrypt ? 0x30 : 0x20));
            EXPECT_EQ(Testing::ReadBytes(a)[1], options);
            EXPECT_EQ(Testing::ReadBytes(b)[1], options);
            EXPECT_EQ(ReadBoth(fs, a), (Outcome{contents, ""}));
            EXPECT_EQ(ReadBoth(fs, b), (Outcome{contents, ""}));
            auto text = fs.ReadTextWithRecoveryAsync(b);
            ASSERT_TRUE(Testing::WaitPumping(text));
            EXPECT_EQ(text.Result(), contents);
        }
    }
    // One key for the installation, made by the first encrypted write.
    EXPECT_EQ(keychain->GetString(CompressedFileSystem::EncryptionKeyName, "").size(), 44u);

    // Encrypted "abc": salt and one cipher block.
    fs.Write(Path("enc"), Text("abc"), CompressionAlgo::None, true);
    // Padding takes 3 bytes up to one 16-byte AES block, and the salt adds 16 more: 6 + 32 + 32 =
    // 70 bytes in total.
    EXPECT_EQ(Testing::ReadBytes(Path("enc")).size(), 6u + 32u + 32u);
}

TEST_F(CompressedFileSystemTest, ShortFilesAndOddHeaders) {
    const std::string path = Path("odd");
    struct Case {
        const char* name;
        Bytes file;
        Outcome expected;
    };
    // The sum is taken over the odd header before anything is appended to it, so verification
    // passes and the test reaches the handling of the odd field itself.
    auto withChecksum = [](Bytes header, const Bytes& payload) {
        const auto sum = CompressedFileSystem::ComputeChecksum(header, payload, false, "");
        header.insert(header.end(), sum.begin(), sum.end());
        header.insert(header.end(), payload.begin(), payload.end());
        return header;
    };
    // The truncated cases stop just short of a field: five bytes is one less than the header, and
    // six bytes with 0x20 set leaves no room for the checksum. In the others, 0xE0 is 0x20 plus
    // the two unused top bits, and 0x29 is 0x20 plus an id above the 0 to 4 that the round trip
    // covers.
    const std::vector<Case> cases = {
        {"empty", {}, {"", ""}},
        {"one byte", {0x01}, {"", "InvalidData: Unexpected end of file while reading header."}},
        {"five bytes",
         {1, 0x20, 3, 0, 0},
         {"", "InvalidData: Unexpected end of file while reading header."}},
        {"header only",
         {1, 0x20, 3, 0, 0, 0},
         {"", "InvalidData: Unexpected end of file while reading checksum."}},
        {"other version", withChecksum({7, 0x20, 3, 0, 0, 0}, Text("abc")), {"abc", ""}},
        {"bits 6-7 set", withChecksum({1, 0xE0, 3, 0, 0, 0}, Text("abc")), {"abc", ""}},
        {"id 9 reads as stored", withChecksum({1, 0x29, 3, 0, 0, 0}, Text("abc")), {"abc", ""}},
        // Unverified and far above the payload: only a hint, never an allocation.
        {"no checksum, huge declared length",
         {1, 0x00, 0xFF, 0xFF, 0xFF, 0xFF, 'x', 'y'},
         {"xy", ""}},
        {"wrong declared length", withChecksum({1, 0x20, 99, 0, 0, 0}, Text("abc")), {"abc", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Testing::WriteBytes(path, c.file);
        EXPECT_EQ(ReadBoth(fs, path), c.expected);
    }
    Testing::WriteBytes(path, {});
    EXPECT_EQ(fs.ReadText(path), "");

    for (const std::string blank : {"", "  \t"}) {
        const std::string message =
            "Argument: Path cannot be null or whitespace (Parameter 'path')";
        // A blank path is rejected as an argument error in reads, recovery reads and writes alike,
        // not reported as a file that was not found.
        EXPECT_EQ(ReadBoth(fs, blank), (Outcome{"", message}));
        EXPECT_EQ(Capture([&] { return fs.ReadWithRecovery(blank); }), (Outcome{"", message}));
        EXPECT_EQ(Capture([&] {
                      fs.Write(blank, Text("x"));
                      return Bytes{};
                  }),
                  (Outcome{"", message}));
    }
    EXPECT_EQ(ReadBoth(fs, Path("absent")),
              (Outcome{"", "FileNotFound: File not found: " + Path("absent")}));
}

// Covers header, checksum and payload positions in turn, in both plain and encrypted files.
TEST_F(CompressedFileSystemTest, AFlipAtAnyBytePositionFailsTheChecksum) {
    for (bool encrypt : {false, true}) {
        SCOPED_TRACE(encrypt ? "encrypted" : "plain");
        const std::string path = Path(encrypt ? "flip-enc" : "flip");
        fs.Write(path, Text("some contents"), CompressionAlgo::GZip, encrypt);
        const Bytes good = Testing::ReadBytes(path);
        for (size_t at = 0; at < good.size(); ++at) {
            // 0x01 changes a single bit and 0xFF inverts the whole byte, so each position gets a
            // small and a large change.
            for (uint8_t mask : {uint8_t{0x01}, uint8_t{0xFF}}) {
                SCOPED_TRACE("byte " + std::to_string(at) + " ^ " + std::to_string(mask));
                Bytes bad = good;
                // Position 1 holds the options. In the plain file 0xFF clears 0x20 but sets 0x10,
                // so the file now claims to be encrypted without a checksum and must be refused.
                // In the encrypted file the same mask clears both bits, which is the case skipped
                // next.
                bad[at] ^= mask;
                // A file that no longer says it is encrypted or checked reads unverified:
                // the one exception, below.
                if (at == 1 && (bad[1] & 0x30) == 0) continue;
                Testing::WriteBytes(path, bad);
                EXPECT_EQ(Capture([&] { return fs.Read(path); }),
                          (Outcome{"", std::string("InvalidData: ") + kChecksumFailed}));
            }
        }
        // Clearing only the checksum bit: a plain file then reads unverified, the checksum
        // bytes taken as payload; an encrypted one is refused.
        Bytes unchecked = good;
        // Leaves 0x10 as it was, so the encrypted pass still announces encryption and the plain
        // pass announces nothing.
        unchecked[1] &= ~0x20;
        Testing::WriteBytes(path, unchecked);
        // With the bit clear the payload starts at offset 6, so the plain file feeds 32 hash bytes
        // to the GZip decoder first. They lack the 0x1F 0x8B start of a gzip stream, and the
        // decoding error surfaces as InvalidData.
        const Outcome read = Capture([&] { return fs.Read(path); });
        if (encrypt)
            EXPECT_EQ(read, (Outcome{"", std::string("InvalidData: ") + kChecksumFailed}));
        else
            EXPECT_NE(read.error.find("InvalidData"), std::string::npos) << read;  // not gzip
    }
    Bytes plain = {1, 0x00, 3, 0, 0, 0, 'a', 'b', 'c'};
    Testing::WriteBytes(Path("unchecked"), plain);
    EXPECT_EQ(ReadBoth(fs, Path("unchecked")), (Outcome{"abc", ""}));
}

TEST_F(CompressedFileSystemTest, KeyErrors) {
    const std::string path = Path("secret");
    // This first encrypted write also creates the key that the next steps replace and delete.
    fs.Write(path, Text("abc"), CompressionAlgo::None, true);

    // Another installation's key: the HMAC no longer matches.
    keychain->SetString(CompressedFileSystem::EncryptionKeyName,
                        ::Engine::Crypto::ToHex(::Engine::Crypto::RandomBytes(22)));
    // The HMAC is checked before decryption, so a wrong key is reported as a checksum failure and
    // not as a decryption failure.
    EXPECT_EQ(ReadBoth(fs, path), (Outcome{"", std::string("InvalidData: ") + kChecksumFailed}));

    // A valid HMAC over a payload that does not decrypt: it ends in a partial block. Random
    // whole blocks would decrypt to valid padding about once in 256 runs.
    const std::string key = keychain->GetString(CompressedFileSystem::EncryptionKeyName, "");
    Bytes file = {1, 0x30, 3, 0, 0, 0};
    // 16 bytes of salt leave 17 bytes of ciphertext, one more than an AES block, so decryption
    // fails on every run.
    const Bytes payload = ::Engine::Crypto::RandomBytes(33);
    // Here file is still the header alone. Signing with the key now in the keychain gets the read
    // past the HMAC check and on to decryption.
    const auto sum = CompressedFileSystem::ComputeChecksum(file, payload, true, key);
    file.insert(file.end(), sum.begin(), sum.end());
    file.insert(file.end(), payload.begin(), payload.end());
    Testing::WriteBytes(Path("garbled"), file);
    const std::string decryptFailed =
        "InvalidData: Failed to decrypt file. The encryption key may be missing or invalid.";
    EXPECT_EQ(ReadBoth(fs, Path("garbled")), (Outcome{"", decryptFailed}));
    // Capture keeps only kind and message, so the inner exception has to be inspected through a
    // direct catch.
    try {
        fs.Read(Path("garbled"));
    } catch (const InvalidDataWithCauseException& e) {
        EXPECT_NE(e.InnerException(), nullptr);
    }

    keychain->DeleteKey(CompressedFileSystem::EncryptionKeyName);
    EXPECT_EQ(ReadBoth(fs, path),
              (Outcome{"", "InvalidOperation: Encryption key not found in keychain."}));
    EXPECT_FALSE(keychain->HasKey(CompressedFileSystem::EncryptionKeyName));  // reads never create

    // The key was just deleted, so an encrypted write has to create and store one, and that store
    // is what fails here.
    keychain->failWrites = true;
    const Outcome persist{"", "InvalidOperation: Failed to persist encryption key in keychain."};
    EXPECT_EQ(Capture([&] {
                  fs.Write(Path("new"), Text("x"), CompressionAlgo::None, true);
                  return Bytes{};
              }),
              persist);
    EXPECT_EQ(AwaitVoid([&] {
                  return fs.WriteAsync(Path("new"), Text("x"), CompressionAlgo::None, true);
              }),
              persist);
    // A key that could not be stored must not leave a file behind, since nothing could decrypt it
    // later.
    EXPECT_FALSE(fs.Exists(Path("new")));
    EXPECT_FALSE(fs.Exists(Path("new.tmp")));
    // Restored because the "later" writes below still need to store a new key.
    keychain->failWrites = false;

    keychain->ready = false;
    EXPECT_EQ(Capture([&] {
                  fs.Write(Path("later"), Text("x"), CompressionAlgo::None, true);
                  return Bytes{};
              }),
              (Outcome{"", "InvalidOperation: Keychain is not ready for encryption."}));
    // The asynchronous form waits for the keychain instead.
    auto waiting = fs.WriteAsync(Path("later"), Text("x"), CompressionAlgo::None, true);
    // Many times the fake's 2 ms polling interval, so a task that did not wait for readiness would
    // have had time to finish.
    std::this_thread::sleep_for(30ms);
    EXPECT_FALSE(waiting.IsCompleted());
    keychain->ready = true;
    ASSERT_TRUE(Testing::WaitPumping(waiting));
    // Rethrows a failure of the write, which completion alone would not reveal.
    waiting.Result();
    EXPECT_EQ(fs.ReadText(Path("later")), "x");

    EXPECT_THROW(CompressedFileSystem::ComputeChecksum({}, {}, true, ""),
                 ::Engine::InvalidOperationException);
    EXPECT_THROW(CompressedFileSystem(nullptr), ::Engine::ArgumentNullException);
}

TEST_F(CompressedFileSystemTest, WithoutAKeychainOnlyPlainFiles) {
    CompressedFileSystem plain;
    const std::string path = Path("plain");
    // Compression needs no key, so it works without a keychain.
    plain.WriteText(path, "fine", CompressionAlgo::Brotli);
    EXPECT_EQ(ReadBoth(plain, path), (Outcome{"fine", ""}));

    const Outcome refused{"",
                          "InvalidOperation: Encryption not supported as no keychain has "
                          "been provided"};
    EXPECT_EQ(Capture([&] {
                  plain.Write(path, Text("x"), CompressionAlgo::None, true);
                  return Bytes{};
              }),
              refused);
    EXPECT_EQ(
        AwaitVoid([&] { return plain.WriteAsync(path, Text("x"), CompressionAlgo::None, true); }),
        refused);
    // Written through the fixture's instance, which has a keychain, to give the plain one an
    // encrypted file to refuse.
    fs.Write(Path("secret"), Text("x"), CompressionAlgo::None, true);
    EXPECT_EQ(ReadBoth(plain, Path("secret")), refused);
    EXPECT_EQ(plain.ReadText(path), "fine");  // the failed writes left the file alone
    EXPECT_FALSE(plain.Exists(path + ".tmp"));
}

TEST_F(CompressedFileSystemTest, AFailedWriteLeavesNoTemporaryFileAndThePreviousFile) {
    const std::string missing = Path("no/such/folder/file");
    EXPECT_THROW(fs.Write(missing, Text("x")), ::Engine::IOException);
    // Only the kind is compared, because the rest of the message depends on the path and the
    // system's error text.
    EXPECT_EQ(AwaitVoid([&] { return fs.WriteAsync(missing, Text("x")); }).error.substr(0, 3),
              "IO:");
    EXPECT_FALSE(fs.Exists(missing + ".tmp"));

    // The commit cannot put the new file in place: the old one comes back.
    const std::string path = Path("kept");
    // Gives the next write an existing file to move aside; a first write would have nothing to
    // back up.
    fs.Write(path, Text("old"));
    // A file cannot be renamed onto a directory. The qualifier fs:: still means std::filesystem
    // here, although a fixture member is also called fs, because lookup before :: ignores objects.
    fs::create_directory(path + ".tmp.bak");  // the backup rename will fail
    EXPECT_THROW(fs.Write(path, Text("new")), ::Engine::IOException);
    // Removes the empty directory, so the read that follows sees only the file and no planted
    // obstacle.
    fs::remove(path + ".tmp.bak");
    EXPECT_EQ(fs.ReadText(path), "old");
    EXPECT_FALSE(fs.Exists(path + ".tmp"));
}

TEST_F(CompressedFileSystemTest, RecoveryMapsEveryOnDiskStateToOneFile) {
    // The three flags say which files exist before the call. The expected text also shows which
    // file won, since each is planted with different contents.
    struct Case {
        const char* name;
        bool file, temporary, backup;
        std::string expected;  // "" for no file
        bool recoveredLine;
    };
    // P holds "new", P.tmp "next" (never promoted), P.tmp.bak "old".
    const std::vector<Case> cases = {
        {"P", true, false, false, "new", false},
        {"P and P.tmp", true, true, false, "new", false},
        {"P.tmp only", false, true, false, "", false},
        {"P.tmp.bak and P.tmp", false, true, true, "old", true},
        {"P.tmp.bak only", false, false, true, "old", true},
        {"P and P.tmp.bak", true, false, true, "new", false},
    };
    // No keychain is needed, as the planted files are unencrypted.
    CompressedFileSystem plain;
    auto encode = [&](const std::string& at, const std::string& text) {
        plain.WriteText(at, text);
    };
    for (bool async : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (async ? " async" : " sync"));
            const std::string path = Path(std::string("state-") + (async ? "a" : "s"));
            // Clears what the previous case left, since the cases of one form share a path.
            for (const char* s : {"", ".tmp", ".tmp.bak"}) fs::remove(path + s);
            // P is written before the side files are planted, because a write to P itself goes
            // through P.tmp and P.tmp.bak and would disturb them.
            if (c.file) encode(path, "new");
            if (c.backup) {
                encode(path + ".b", "old");
                // Plants a complete file with a valid checksum under the backup name, so the
                // recovered read can return "old".
                fs::rename(path + ".b", path + ".tmp.bak");
            }
            if (c.temporary) {
                encode(path + ".t", "next");
                fs::rename(path + ".t", path + ".tmp");
            }
            // Makes the count below cover this call only, not earlier cases that logged the same
            // path.
            env.engineLog->Clear();
            // With only P.tmp.bak and P.tmp present, the backup becomes P, "next" is dropped, the
            // call returns "old" and one line is logged.
            const Outcome got = async ? Await([&] { return fs.ReadWithRecoveryAsync(path); })
                                      : Capture([&] { return fs.ReadWithRecovery(path); });
            const Outcome expected = c.expected.empty()
                                         ? Outcome{"", "FileNotFound: File not found: " + path}
                                         : Outcome{c.expected, ""};
            EXPECT_EQ(got, expected);
            // Recovery repairs the disk as well as the result: P exists afterwards exactly when
            // contents were returned.
            EXPECT_EQ(fs::exists(path), !c.expected.empty());
            // Holds for P.tmp on its own too: an unpromoted file is deleted, never promoted, so
            // that case ends with no file at all.
            EXPECT_FALSE(fs::exists(path + ".tmp"));
            EXPECT_FALSE(fs::exists(path + ".tmp.bak"));
            // The line is logged only when the backup was put back; merely deleting leftover side
            // files logs no recovery.
            EXPECT_EQ(env.engineLog->Count("Recovered file from interrupted atomic write: " + path),
                      c.recoveredLine ? 1u : 0u);
        }
    }
    // Without the repair, the state between the two renames has no file.
    const std::string path = Path("between");
    encode(path + ".tmp.bak", "old");
    encode(path + ".tmp", "next");
    // Read and ReadAsync do not fall back to the backup, so a caller that may meet an interrupted
    // write has to use the recovery variants.
    EXPECT_EQ(ReadBoth(fs, path), (Outcome{"", "FileNotFound: File not found: " + path}));
}

}  // namespace
}  // namespace Zantry::Moxel::Core::IO
