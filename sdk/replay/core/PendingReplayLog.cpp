#include "sdk/replay/core/PendingReplayLog.h"

#include <filesystem>
#include <system_error>

#include "engine/core/Exceptions.h"
#include "engine/storage/CultureInfo.h"
#include "engine/storage/NumberFormat.h"
#include "engine/sys/Directory.h"
#include "engine/sys/File.h"
#include "sdk/replay/core/ReplayWireText.h"

namespace OstrimCore {

namespace {

constexpr size_t kFields = 17;

std::vector<std::string_view> Lines(std::string_view text) {
    std::vector<std::string_view> lines;
    size_t start = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\n' && text[i] != '\r') continue;
        lines.push_back(text.substr(start, i - start));
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        start = i + 1;
    }
    lines.push_back(text.substr(start));
    return lines;
}

}  // namespace

std::string PendingReplayLog::PathIn(const std::string& directory) {
    return (std::filesystem::path(directory) / FileName).string();
}

std::string PendingReplayLog::GuidText(const Engine::Guid& id) {
    return id == Engine::Guid::Empty() ? std::string() : id.ToString();
}

std::string PendingReplayLog::Clean(std::string_view value) {
    std::string out(value);
    for (char& c : out)
        if (c == '\t' || c == '\n' || c == '\r') c = ' ';
    return out;
}

std::string PendingReplayLog::Format(const PendingReplay& row) {
    const auto& invariant = Engine::CultureInfo::InvariantCulture();
    const std::string fields[kFields] = {
        FormatVersion,
        GuidText(row.LocalId),
        GuidText(row.VideoUploadId),
        GuidText(row.ReplayId),
        Engine::NumberFormat::ToString(row.Bytes, {}, invariant),
        ReplayWireText::Num(row.Duration),
        row.Finalized ? "1" : "0",
        Engine::NumberFormat::ToString(row.CreatedUtcTicks, {}, invariant),
        Clean(row.UserId),
        Clean(row.Os),
        Clean(row.OsVersion),
        Clean(row.Device),
        Clean(row.Locale),
        Clean(row.Country),
        Clean(row.SdkVersion),
        ReplayWireText::Interactions(row.Interactions),
        ReplayWireText::StartedEvents(row.StartedEvents),
    };
    std::string line;
    for (size_t i = 0; i < kFields; ++i) {
        if (i) line += '\t';
        line += fields[i];
    }
    return line;
}

bool PendingReplayLog::TryParse(std::string_view line, PendingReplay& row) {
    if (line.empty()) return false;
    const auto f = ReplayWireText::Split(line, '\t');
    if (f.size() < kFields - 1 || f[0] != FormatVersion) return false;
    const auto localId = Engine::Guid::TryParse(f[1]);
    if (!localId || *localId == Engine::Guid::Empty()) return false;
    const auto bytes = Engine::NumberFormat::ParseInt64(f[4]);
    const auto ticks = Engine::NumberFormat::ParseInt64(f[7]);
    const auto duration = Engine::NumberFormat::ParseDouble(f[5]);
    if (!bytes || !ticks || !duration) return false;
    PendingReplay out;
    out.LocalId = *localId;
    out.VideoUploadId = Engine::Guid::TryParse(f[2]).value_or(Engine::Guid::Empty());
    out.ReplayId = Engine::Guid::TryParse(f[3]).value_or(Engine::Guid::Empty());
    out.Bytes = *bytes;
    out.Duration = *duration;
    out.Finalized = f[6] == "1";
    out.CreatedUtcTicks = *ticks;
    out.UserId = f[8];
    out.Os = f[9];
    out.OsVersion = f[10];
    out.Device = f[11];
    out.Locale = f[12];
    out.Country = f[13];
    out.SdkVersion = f[14];
    out.Interactions = ReplayWireText::ParseInteractions(f[15]);
    if (f.size() >= kFields) out.StartedEvents = ReplayWireText::ParseStartedEvents(f[16]);
    row = std::move(out);
    return true;
}

std::vector<PendingReplay> PendingReplayLog::Load(const std::string& directory) {
    std::vector<PendingReplay> rows;
    std::string text;
    try {
        const std::string path = PathIn(directory);
        if (!Engine::File::Exists(path)) return rows;
        text = Engine::File::ReadAllText(path);
    } catch (const Engine::IOException&) {
        return rows;
    } catch (const std::filesystem::filesystem_error&) {
        return rows;
    }
    for (std::string_view line : Lines(text)) {
        PendingReplay row;
        if (TryParse(line, row)) rows.push_back(std::move(row));
    }
    return rows;
}

void PendingReplayLog::Save(const std::string& directory, const std::vector<PendingReplay>& rows) {
    try {
        Engine::Directory::CreateDirectory(directory);
        const std::string path = PathIn(directory);
        if (rows.empty()) {
            Engine::File::Delete(path);
            return;
        }
        std::string text;
        for (const PendingReplay& row : rows) {
            if (!text.empty()) text += '\n';
            text += Format(row);
        }
        Engine::File::ReplaceAtomically(path, std::string_view(text));
    } catch (const Engine::IOException&) {
    } catch (const std::filesystem::filesystem_error&) {
    }
}

}  // namespace OstrimCore
