#pragma once

// What the game shell's tests share: a headless world with tweens, a clean SDK facade
// whose remote configuration is a document the test fills, and the log lines of the run.
// Included by the *Test.cpp files only.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/storage/JsonUtility.h"
#include "engine/storage/TypeRegistry.h"
#include "engine/testing/TestWorld.h"
#include "engine/tween/TweenHooks.h"
#include "game/match/round/CameraMovement.h"
#include "game/shell/GameBuildSettings.h"
#include "game/shell/GameManager.h"
#include "game/shell/LeagueRemoteConfig.h"
#include "game/shell/MonetizationRemoteConfig.h"
#include "game/shell/PlayerConfig.h"
#include "game/shell/RemoteConfig.h"
#include "sdk/replay/Ostrim.h"
#include "sdk/startup/ZantryMoxel.h"

namespace ShellTesting {

// Keeps every log line, in order.
class LogRecorder : public Engine::ILogHandler {
public:
    void LogFormat(Engine::LogType type, const Engine::Object*,
                   const std::string& message) override {
        lines.push_back(message);
        if (type == Engine::LogType::Error || type == Engine::LogType::Exception)
            errors.push_back(message);
    }
    void LogException(const std::exception& e, const Engine::Object*) override {
        lines.push_back(e.what());
        errors.push_back(e.what());
    }
    std::vector<std::string> lines;
    std::vector<std::string> errors;
};

// Records the shots asked for instead of moving a camera.
class CameraRecorder : public CameraMovement {
public:
    struct Move {
        TargetPreset preset;
        float duration;
        bool laneDelta;
    };
    std::vector<Move> moves;
    void MoveToTarget(TargetPreset preset, float duration, bool laneDelta) override {
        moves.push_back({preset, duration, laneDelta});
    }
};

class ShellTest : public ::testing::Test {
protected:
    ShellTest() {
        Engine::RegisterTweenHooks();
        log = std::make_shared<LogRecorder>();
        Engine::Debug::SetLogHandler(log);
        ResetProcess();
        Zantry::Moxel::ZantryMoxel::Internal::SetItemReader(
            [this](const std::type_info& type, void* item) {
                const Engine::TypeInfo* info = Engine::TypeRegistry::Find(type);
                if (!info) return false;
                auto it = configuration.find(info->fullName());
                if (it == configuration.end()) return false;
                auto json = Engine::JsonUtility::Parse(it->second);
                if (!json) return false;
                Engine::JsonReadResult result;
                return info->ReadJsonInto(*json, item, result);
            });
    }
    ~ShellTest() override {
        ResetProcess();
        Zantry::Moxel::ZantryMoxel::Internal::SetItemReader(nullptr);
        Engine::Debug::SetLogHandler(nullptr);
    }

    // What a new process starts from.
    static void ResetProcess() {
        Zantry::Moxel::ZantryMoxel::Internal::Reset();
        Zantry::Moxel::ZantryMoxel::Internal::backends() = {};
        RemoteConfig::config = nullptr;
        MonetizationRemoteConfig::config = nullptr;
        LeagueRemoteConfig::config = nullptr;
        PlayerConfig::config = nullptr;
        GameManager::ostrimConsentChecked = false;
        GameManager::ostrimEnabled = false;
        GameManager::replaySources() = {};
        Ostrim::Internal::Reset();
        GameBuildSettings::Reload();
        Engine::Time::SetTimeScale(1);
    }

    void FinishSdkInit() { Zantry::Moxel::ZantryMoxel::Internal::FinishInit({}); }

    bool Logged(const std::string& line) const {
        for (const auto& l : log->lines)
            if (l == line) return true;
        return false;
    }
    // Index of the first log line equal to `line`, or -1.
    int LogIndex(const std::string& line) const {
        for (size_t i = 0; i < log->lines.size(); ++i)
            if (log->lines[i] == line) return static_cast<int>(i);
        return -1;
    }

    Engine::Testing::TestWorld world;
    std::shared_ptr<LogRecorder> log;
    // The remote configuration: record JSON by full type name.
    std::map<std::string, std::string> configuration;
};

}  // namespace ShellTesting
