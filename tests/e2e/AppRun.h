#pragma once

#include <sys/types.h>

#include <chrono>
#include <functional>

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace E2E {

// The built game run as a child process, its standard output and error going to one log
// file. The child is ended (asked, then forced) when the object goes.
class AppRun {
public:
    AppRun(const std::string& program, const std::vector<std::string>& args,
           const std::string& logPath);
    ~AppRun();
    AppRun(const AppRun&) = delete;
    AppRun& operator=(const AppRun&) = delete;

    bool started() const { return pid_ > 0; }
    // The log so far.
    std::string Log() const;
    // Polls the log until `done` holds for it, the child has exited, or `limit` of wall time
    // has passed; returns whether `done` held.
    bool WaitFor(const std::function<bool(const std::string&)>& done, std::chrono::seconds limit);
    // Asks the child to stop (SIGTERM: the game shuts down and saves) and waits up to
    // `limit`, then forces it. Returns its exit code, or -1 when it did not exit normally.
    int Stop(std::chrono::seconds limit);
    // Whether it is still running.
    bool Running();
    // Ends the child at once (SIGKILL: nothing is saved on the way out) and reaps it.
    void Kill();

private:
    bool Reap(bool block);

    pid_t pid_ = -1;
    std::string logPath_;
    bool exited_ = false;
    int exitCode_ = -1;
};

// For a run in a window: the display's system libraries (the session bus SDL opens) keep
// blocks to the end that are not ours, so a sanitized build stops checking leaks for the
// children started after this; leaks stay checked in every headless run.
void AllowDisplayLeaks();
// How often `needle` stands in `text`.
size_t CountIn(const std::string& text, const std::string& needle);
// The arguments of a headless run played by the autoplay on the virtual clock, stopped at
// `frames`, with its saved data in `dataDir`; a seed when given.
std::vector<std::string> AutoplayArguments(const std::string& dataDir, long long frames,
                                           long long seed = -1);
// Copies the shipped resources into `contentDir`/resources, for a run with `--content`.
void CopyResources(const std::string& contentDir);
// Reads the JSON file at `path`, lets `edit` change it and writes it back.
void EditJson(const std::string& path, const std::function<void(nlohmann::json&)>& edit);
// Every whole record of the event files the app wrote into `dataDir`, files in name order and
// records in file order.
std::vector<nlohmann::json> EventRecordsOnDisk(const std::string& dataDir);
// Saves a state of `games` completed games in `dataDir` (one completed game: the tutorial,
// so the next launch starts a league match).
bool SaveCompletedGames(const std::string& dataDir, int games);

// What the match end logs it decided for a league match, read back from the log.
struct MatchPay {
    int rank = 0;
    int coins = 0;
    int experience = 0;
    int trophies = 0;
};
std::optional<MatchPay> MatchPayIn(const std::string& log);

// Steps of a run, each a log line that must come after the previous step's.
struct Step {
    std::string what;
    std::string needle;
};

struct Progress {
    size_t reached = 0;  // steps found, in order
    size_t end = 0;      // where the last one found ends in the log
};

Progress Follow(const std::string& log, const std::vector<Step>& steps);
// The steps reached and missing, and the end of the log.
std::string Report(const std::string& log, const std::vector<Step>& steps);
// A league match from its start to the menu after the reload.
std::vector<Step> LeagueMatch();

}  // namespace E2E
