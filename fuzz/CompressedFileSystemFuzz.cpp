// Reads arbitrary bytes as a file of the checksummed format, plainly and through the repair
// of interrupted replacements. The first input byte chooses which of the file and its two
// siblings hold the rest for the repair; every error is an expected outcome, a crash or a
// sanitizer report is not.

#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/core/Debug.h"
#include "sdk/core/io/CompressedFileSystem.h"
#include "sdk/core/keychain/IosKeychainService.h"

namespace {

using Zantry::Moxel::Core::IO::CompressedFileSystem;

// The key the committed encrypted seeds were written with.
constexpr const char* kKey = "ZnV6ei1rZXktZm9yLXNlZWRzLW9ubHktMDEyMzQ1Njc=";

class QuietLog final : public Engine::ILogHandler {
public:
    void LogFormat(Engine::LogType, const Engine::Object*, const std::string&) override {}
    void LogException(const std::exception&, const Engine::Object*) override {}
};

struct Fixture {
    std::string folder;
    std::string path;
    std::unique_ptr<CompressedFileSystem> keyed;
    std::unique_ptr<CompressedFileSystem> plain;

    Fixture() {
        std::string pattern = (std::filesystem::temp_directory_path() / "cfs-fuzz-XXXXXX").string();
        folder = ::mkdtemp(pattern.data());
        path = folder + "/file.dat";
        Engine::Debug::SetLogHandler(std::make_shared<QuietLog>());
        auto keychain = std::make_shared<Zantry::Moxel::Core::Keychain::IosKeychainService>();
        keychain->SetString(CompressedFileSystem::EncryptionKeyName, kKey);
        keyed = std::make_unique<CompressedFileSystem>(keychain);
        plain = std::make_unique<CompressedFileSystem>();
    }
};

// Lives for the process; its folder goes at exit.
Fixture& TheFixture() {
    static Fixture* fixture = [] {
        auto* made = new Fixture();
        std::atexit([] {
            std::error_code ec;
            std::filesystem::remove_all(TheFixture().folder, ec);
        });
        return made;
    }();
    return *fixture;
}

void Put(const std::string& path, const uint8_t* data, size_t size) {
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

template <class F>
void Attempt(F read) {
    try {
        (void)read();
    } catch (const std::exception&) {
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Fixture& f = TheFixture();
    const uint8_t layout = size > 0 ? data[0] : 0;
    const uint8_t* body = size > 0 ? data + 1 : data;
    const size_t length = size > 0 ? size - 1 : 0;
    const std::string temporary = f.path + CompressedFileSystem::TemporaryFileSuffix;
    const std::string backup = f.path + CompressedFileSystem::BackupFileSuffix;

    Put(f.path, body, length);
    Attempt([&] { return f.keyed->Read(f.path); });
    Attempt([&] { return f.plain->Read(f.path); });

    std::error_code ec;
    std::filesystem::remove(f.path, ec);
    if (layout & 1) Put(f.path, body, length);
    if (layout & 2) Put(temporary, body, length);
    if (layout & 4) Put(backup, body, length);
    Attempt([&] { return f.keyed->ReadWithRecovery(f.path); });
    for (const auto& p : {f.path, temporary, backup}) std::filesystem::remove(p, ec);
    return 0;
}
