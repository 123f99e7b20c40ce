#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/ScrollView.h"
#include "sdk/analytics/hub/DebugAnalyticsLog.h"
#include "sdk/debugger/framework/Screen.h"

namespace Zantry::Moxel::Debugger {

using ::Zantry::Moxel::Internal::Analytics::DebugAnalyticsLog;

class EventConsoleExportTypeScreen : public Screen, public IConditionalScreen {
public:
    std::set<std::string> exportExcluded;
    bool CanDisplay() override { return false; }
    void OnScreenShow() override;
    void Export();
    const std::vector<Engine::Ref<DebugToggleButton>>& Toggles() const { return _toggles; }

private:
    std::vector<Engine::Ref<DebugToggleButton>> _toggles;
};

// The select screen's row tints, by toggle state.
struct EventConsoleExportSelectRow {
    static constexpr Engine::Color RowSelectedTint{0.78f, 0.90f, 1.0f, 1};
    static constexpr Engine::Color RowNormalTint{0.85f, 0.85f, 0.88f, 1};
};

class EventConsoleExportSelectScreen : public Screen, public IConditionalScreen {
public:
    std::vector<DebugAnalyticsLog> cachedLogs;
    std::map<std::string, Engine::Ref<DebugCheckboxButton>> selectionKeyToRow;
    Engine::Ref<Engine::UI::ScrollView> listScrollRect;

    bool CanDisplay() override { return false; }
    void OnScreenShow() override;
    void SelectAll(bool on);
    void Export();
    // The event id, or a fingerprint of the record's texts when it has none.
    static std::string SelectionKey(const DebugAnalyticsLog& log);
    // Row order: newest first, ties by selection key descending.
    const std::vector<std::string>& RowKeys() const { return _rowKeys; }

private:
    std::vector<std::string> _rowKeys;
};

class EventConsoleExportMenuScreen : public Screen, public IConditionalScreen {
public:
    Engine::Ref<EventConsoleExportTypeScreen> typeScreen;
    Engine::Ref<EventConsoleExportSelectScreen> selectScreen;
    bool CanDisplay() override { return false; }
    void OnScreenShow() override;
};

}  // namespace Zantry::Moxel::Debugger
