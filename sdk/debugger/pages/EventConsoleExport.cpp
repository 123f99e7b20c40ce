#include "sdk/debugger/pages/EventConsoleExport.h"

#include <algorithm>
#include <functional>
#include <vector>

#include "engine/storage/Record.h"
#include "sdk/debugger/framework/Debugger.h"
#include "sdk/debugger/pages/EventConsole.h"
#include "sdk/debugger/pages/QelEventExport.h"

namespace Zantry::Moxel::Debugger {

namespace {
std::string MarkText(DebugAnalyticsStateEnum state) {
    const EventStateMarks marks = EventStateMarks::For(state);
    return marks.sent ? "sent" : marks.sending ? "sending" : "error";
}
}  // namespace

void EventConsoleExportMenuScreen::OnScreenShow() {
    ClearDisplay();
    Space(8);
    Button("Export All Events", [] {
        QelEventExportRunner::RunExport(EventConsoleListScreen::WrapperLogs(),
                                        QelEventExportMetadata::All());
    });
    Button("Export Events by Type", [this] {
        if (typeScreen) Debugger::Show(typeScreen.Get());
    });
    Button("Export Selected Events", [this] {
        if (selectScreen) Debugger::Show(selectScreen.Get());
    });
}

void EventConsoleExportTypeScreen::OnScreenShow() {
    ClearDisplay();
    _toggles.clear();
    exportExcluded = EventConsoleFiltersScreen::GetExcludedEventNamesSnapshot();
    std::set<std::string> names;
    for (const auto& log : EventConsoleListScreen::WrapperLogs()) names.insert(log.EventName);
    for (const auto& name : names)
        _toggles.push_back(Toggle(name, !exportExcluded.contains(name), [this, name](bool on) {
            if (on)
                exportExcluded.erase(name);
            else
                exportExcluded.insert(name);
        }));
    Button("Export", [this] { Export(); });
}

void EventConsoleExportTypeScreen::Export() {
    std::vector<DebugAnalyticsLog> chosen;
    std::vector<std::string> names;
    for (const auto& log : EventConsoleListScreen::WrapperLogs()) {
        if (exportExcluded.contains(log.EventName)) continue;
        chosen.push_back(log);
        names.push_back(log.EventName);
    }
    QelEventExportRunner::RunExport(chosen, QelEventExportMetadata::FilterByEventNames(names));
}

std::string EventConsoleExportSelectScreen::SelectionKey(const DebugAnalyticsLog& log) {
    if (!log.EventId.empty()) return log.EventId;
    std::vector<std::pair<std::string, std::string>> params;
    for (const auto& entry : log.Parameters) {
        Internal::Analytics::AnalyticsDictionary one;
        one.Set(entry.key, entry.value);
        params.emplace_back(entry.key, one.ToJson());
    }
    std::sort(params.begin(), params.end());
    size_t hash = std::hash<std::string>{}(log.AdditionalInformation);
    for (const auto& [key, value] : params)
        hash = hash * 31 + std::hash<std::string>{}(key + "=" + value);
    return log.SessionId + "|" + std::to_string(log.Timestamp.Ticks()) + "|" + log.EventName + "|" +
           Engine::EnumToString(log.StateEnum) + "|" + std::to_string(hash);
}

void EventConsoleExportSelectScreen::OnScreenShow() {
    ClearDisplay();
    selectionKeyToRow.clear();
    _rowKeys.clear();
    cachedLogs = EventConsoleListScreen::WrapperLogs();
    std::vector<std::pair<std::string, const DebugAnalyticsLog*>> keyed;
    for (const auto& log : cachedLogs) keyed.emplace_back(SelectionKey(log), &log);
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) {
        if (a.second->Timestamp != b.second->Timestamp)
            return a.second->Timestamp > b.second->Timestamp;
        return a.first > b.first;
    });
    Button("Select all", [this] { SelectAll(true); });
    Button("Clear", [this] { SelectAll(false); });
    Button("Export", [this] { Export(); });
    for (const auto& [key, log] : keyed) {
        if (selectionKeyToRow.contains(key)) continue;
        DebugCheckboxButton* row = CheckboxButton(
            log->EventName + "  " + log->AdditionalInformation + "  " + log->Timestamp.ToString("T") +
                "  " + MarkText(log->StateEnum),
            nullptr);
        if (!row) continue;
        row->defaultColor = EventConsoleExportSelectRow::RowNormalTint;
        row->checkedColor = EventConsoleExportSelectRow::RowSelectedTint;
        row->SetIsOn(false, false);
        selectionKeyToRow[key] = row;
        _rowKeys.push_back(key);
    }
    if (listScrollRect) listScrollRect->SetVerticalNormalizedPosition(1);
}

void EventConsoleExportSelectScreen::SelectAll(bool on) {
    for (auto& [key, row] : selectionKeyToRow)
        if (row) row->SetIsOn(on, false);
}

void EventConsoleExportSelectScreen::Export() {
    std::vector<DebugAnalyticsLog> chosen;
    std::set<std::string> taken;
    for (const auto& log : cachedLogs) {
        const std::string key = SelectionKey(log);
        auto it = selectionKeyToRow.find(key);
        if (it == selectionKeyToRow.end() || !it->second || !it->second->IsOn()) continue;
        if (taken.insert(key).second) chosen.push_back(log);
    }
    if (chosen.empty()) {
        Debugger::DisplayPopup("No events selected.");
        return;
    }
    QelEventExportRunner::RunExport(chosen, QelEventExportMetadata::ManualSelection());
}

}  // namespace Zantry::Moxel::Debugger
