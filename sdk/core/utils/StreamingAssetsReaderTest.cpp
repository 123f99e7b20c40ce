#include "sdk/core/utils/StreamingAssetsReader.h"

#include <gtest/gtest.h>

#include "engine/sys/File.h"
#include "engine/testing/LoopbackServer.h"
#include "engine/testing/TestWorld.h"

namespace Zantry::Moxel::Core::Utils {
namespace {

using namespace std::chrono_literals;

std::string Failure(const ::Engine::Task<std::string>& task) {
    EXPECT_TRUE(task.Wait(10s));
    try {
        task.Result();
    } catch (const std::exception& e) {
        return e.what();
    }
    return "no failure";
}

TEST(StreamingAssetsReaderTest, WebPathsAreFetchedAndFilesRead) {
    ::Engine::Testing::LoopbackServer server;
    server.On("/config.json", ::Engine::Testing::LoopbackServer::Reply::Text("{\"a\":1}"));
    auto fetched = StreamingAssetsReader::ReadAllText(server.Url("/config.json"));
    ASSERT_TRUE(fetched.Wait(10s));
    EXPECT_EQ(fetched.Result(), "{\"a\":1}");

    EXPECT_EQ(
        Failure(StreamingAssetsReader::ReadAllText(server.Url("/missing"))),
        "Couldn't read file\nURL: " + server.Url("/missing") + "\nReason: HTTP/1.1 404 Not Found");
    const std::string jar = "jar:file:///data/app/base.apk!/assets/config.json";
    EXPECT_EQ(Failure(StreamingAssetsReader::ReadAllText(jar))
                  .rfind("Couldn't read file\nURL: " + jar + "\nReason: ", 0),
              0u);

    ::Engine::Testing::TempDir dir;
    ::Engine::File::WriteAllText(dir.path() + "/local.txt", "local");
    auto local = StreamingAssetsReader::ReadAllText(dir.path() + "/local.txt");
    ASSERT_TRUE(local.Wait(10s));
    EXPECT_EQ(local.Result(), "local");
}

}  // namespace
}  // namespace Zantry::Moxel::Core::Utils
