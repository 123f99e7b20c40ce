/*
 * Sets up and tears down the static state that a remote-configuration test touches, so that tests
 * can follow one another in one executable. The constructor points the engine at a temporary
 * resource folder, registers types, starts the executor and then calls NewProcess, which a test
 * can call again to simulate a restart. A test writes its documents with WriteResource and drives
 * asynchronous work with PumpUntil.
 */
#pragma once

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>

#include "engine/core/Application.h"
#include "engine/core/Resources.h"
#include "engine/testing/TestWorld.h"
#include "sdk/core/testing/SdkCoreTestEnvironment.h"
#include "sdk/core/threading/EngineThreadExecutor.h"
#include "sdk/startup/remoteconfig/backend/HurlicAccount.h"
#include "sdk/startup/remoteconfig/backend/StickyDeviceId.h"
#include "sdk/startup/remoteconfig/cache/InMemoryPersistentStore.h"
#include "sdk/startup/remoteconfig/cache/ZantryOrvelPersistentData.h"
#include "sdk/startup/remoteconfig/document/ZantryOrvelStudioReader.h"
#include "sdk/startup/remoteconfig/document/ZantryOrvelTypes.h"
#include "sdk/startup/remoteconfig/gate/ZantryOrvelManager.h"

namespace Zantry::Moxel::Internal::ZantryOrvel::Testing {

// One test's process for the remote-configuration client: a headless world, a resource
// folder of its own (build-time documents, default records), a persistent store that
// outlives simulated restarts, and the client's process state emptied around the test.
class RemoteConfigTestEnvironment {
public:
    // The root in force before the test is read in the initializer list, before SetRoot replaces
    // it, so the destructor can put it back.
    RemoteConfigTestEnvironment()
        : store(std::make_shared<InMemoryPersistentStore>()),
          previousRoot_(::Engine::Resources::root()) {
        ::Engine::Resources::SetRoot(resources_.path());
        ::Engine::Application::SetIdentity("com.zantry.bowling", "1.4.0", "Bowling", "Zantry");
        RegisterZantryOrvelTypes();
        Utils::EngineThreadExecutor::Initialize();
        NewProcess();
    }
    // This body runs before any member is destroyed, so the clients are reset while world, sdk and
    // store still exist, and the root leaves the temporary folder before resources_ goes away.
    ~RemoteConfigTestEnvironment() {
        ZantryOrvelManager::Internal::Reset();
        HurlicConnectionSource::Internal::Reset();
        AccountRefresh::Internal::Reset();
        // Detaches this test's store from the static holder, which would otherwise carry it into
        // the next test.
        ZantryOrvelPersistentData::SetStore(nullptr);
        ZantryOrvelPersistentData::ForgetMemory();
        ZantryOrvelStudioReader::ResetGuard();
        ::Engine::Resources::SetRoot(previousRoot_);
    }
    RemoteConfigTestEnvironment(const RemoteConfigTestEnvironment&) = delete;
    RemoteConfigTestEnvironment& operator=(const RemoteConfigTestEnvironment&) = delete;

    // What a restart leaves: the store's contents and the resources.
    void NewProcess() {
        ZantryOrvelManager::Internal::Reset();
        StickyDeviceId::Internal::Reset();
        HurlicConnectionSource::Internal::Reset();
        PreviousDeviceIdSource::Internal::Reset();
        AccountRefresh::Internal::Reset();
        // The same store object is attached again, so records written before the simulated restart
        // are still there after it.
        ZantryOrvelPersistentData::SetStore(store);
        ZantryOrvelPersistentData::ForgetMemory();
        ZantryOrvelStudioReader::ResetGuard();
    }

    // Writes content/resources/<name>.json of this test.
    void WriteResource(const std::string& name, const std::string& text) {
        // The name may contain folders: "a/b" gives a/b.json under the temporary root, and the
        // missing folder a is created below.
        const std::filesystem::path path =
            std::filesystem::path(resources_.path()) / (name + ".json");
        std::filesystem::create_directories(path.parent_path());
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // the cache is cleared. An existing file is overwritten.
        std::ofstream(path) << text;
        ::Engine::Resources::ClearCache();
    }

    // Runs frames (the main thread's executor) until pred holds or the real-time limit.
    template <class Pred>
    bool PumpUntil(Pred pred, std::chrono::milliseconds limit = std::chrono::seconds(8)) {
        // The limit uses the steady clock, not frames, so it holds however many frames run.
        const auto end = std::chrono::steady_clock::now() + limit;
        while (!pred() && std::chrono::steady_clock::now() < end) {
            world.Step(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // One more frame runs even if pred held at once or the limit is zero. The result is pred's
        // value after that frame, so pred must bear repeated calls and the condition must still
        // hold then.
        world.Step(1);
        return pred();
    }

    ::Engine::Testing::TestWorld world;
    Core::Testing::SdkCoreTestEnvironment sdk;
    std::shared_ptr<InMemoryPersistentStore> store;

private:
    ::Engine::Testing::TempDir resources_;
    std::string previousRoot_;
};

}  // namespace Zantry::Moxel::Internal::ZantryOrvel::Testing
