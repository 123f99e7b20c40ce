/*
 * Runs the game as a child process with its output in a log file, and judges the run from that log
 * and from the files it leaves. The constructor spawns the child, WaitFor polls the log, and Stop
 * or Kill ends it. They all learn of the exit through Reap, which stores the result because a
 * child can be waited for only once. Follow matches the log against an ordered list of steps and
 * Report puts the outcome into words. The helpers that write saved data or content prepare a
 * directory before a run starts on it.
 */
#include "tests/e2e/AppRun.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "engine/storage/PrefsStore.h"

extern char** environ;

namespace E2E {

// Counts matches that do not overlap: "aa" stands twice in "aaaa". The needle must not be empty,
// or the search would never move on.
size_t CountIn(const std::string& text, const std::string& needle) {
    size_t n = 0;
    for (size_t at = text.find(needle); at != std::string::npos;
         at = text.find(needle, at + needle.size()))
        ++n;
    return n;
}

std::vector<std::string> AutoplayArguments(const std::string& dataDir, long long frames,
                                           long long seed) {
    std::vector<std::string> args{"--headless",           "--autoplay", "--fast", "--frames",
                                  std::to_string(frames), "--data-dir", dataDir,  "--content",
                                  BOWLING_CONTENT_PATH};
    // Zero is a seed like any other; only a negative value leaves the option out.
    if (seed >= 0) {
        args.push_back("--seed");
        args.push_back(std::to_string(seed));
    }
    return args;
}

void AllowDisplayLeaks() {
#if defined(__SANITIZE_ADDRESS__)
    // Options already set are kept and the new one goes last, since a later setting wins: "a=1"
    // becomes "a=1:detect_leaks=0". Children get it through the environment passed at spawn.
    const char* asan = std::getenv("ASAN_OPTIONS");
    ::setenv("ASAN_OPTIONS",
             ((asan && *asan ? std::string(asan) + ":" : std::string()) + "detect_leaks=0").c_str(),
             1);
#endif
}

bool SaveCompletedGames(const std::string& dataDir, int games) {
    Engine::PrefsStore prefs(dataDir);
    prefs.SetInt("SavedLevelId", games);
    return prefs.Save();
}

std::optional<MatchPay> MatchPayIn(const std::string& log) {
    const std::string marker = "RoundManager: match over, rank ";
    const size_t at = log.find(marker);
    if (at == std::string::npos) return std::nullopt;
    MatchPay pay;
    // All four numbers must be read or there is no result. "2 pays 30 coins, 5 experience, -1
    // trophies" gives rank 2, coins 30, experience 5 and trophies -1. Only the first such line of
    // the log is looked at.
    if (std::sscanf(log.c_str() + at + marker.size(),
                    "%d pays %d coins, %d experience, %d trophies", &pay.rank, &pay.coins,
                    &pay.experience, &pay.trophies) != 4)
        return std::nullopt;
    return pay;
}

AppRun::AppRun(const std::string& program, const std::vector<std::string>& args,
               const std::string& logPath)
    : logPath_(logPath) {
    std::vector<std::string> all{program};
    all.insert(all.end(), args.begin(), args.end());
    // These pointers lead into the strings of `all`, so `all` must be complete before they are
    // taken and stay unchanged until the spawn. The list has to end in a null pointer.
    std::vector<char*> argv;
    for (std::string& a : all) argv.push_back(a.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The actions run in this order in the child: standard output is opened first, then standard
    // error is duplicated from it. Sharing one open file keeps the two from overwriting each
    // other.
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, logPath.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    pid_t pid = -1;
    // When the spawn fails pid_ stays -1, so started() is false and Stop returns -1.
    if (posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ) == 0)
        pid_ = pid;
    posix_spawn_file_actions_destroy(&actions);
}

AppRun::~AppRun() {
    if (started() && !exited_) Stop(std::chrono::seconds(10));
}

std::string AppRun::Log() const {
    std::ifstream in(logPath_, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

bool AppRun::Reap(bool block) {
    // Once the exit is recorded waitpid is not called again, as the system may have given the
    // process id to another process.
    if (!started() || exited_) return exited_;
    int status = 0;
    // Without blocking, waitpid returns 0 while the child still runs, which counts as not ended.
    const pid_t r = waitpid(pid_, &status, block ? 0 : WNOHANG);
    if (r != pid_) return false;
    exited_ = true;
    exitCode_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return true;
}

bool AppRun::Running() {
    return started() && !Reap(false);
}

bool AppRun::WaitFor(const std::function<bool(const std::string&)>& done,
                     std::chrono::seconds limit) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (true) {
        // Taken before the log is read, so a child that ends in between still gets a last look at
        // its full log.
        const bool running = Running();
        if (done(Log())) return true;
        if (!running || std::chrono::steady_clock::now() >= end) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
}

void AppRun::Kill() {
    if (!started() || Reap(false)) return;
    kill(pid_, SIGKILL);
    Reap(true);
    exitCode_ = -1;
}

int AppRun::Stop(std::chrono::seconds limit) {
    if (!started()) return -1;
    if (!Reap(false)) {
        kill(pid_, SIGTERM);
        const auto end = std::chrono::steady_clock::now() + limit;
        while (!Reap(false) && std::chrono::steady_clock::now() < end)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        if (!exited_) {
            kill(pid_, SIGKILL);
            Reap(true);
            // Set even if the child exited normally just before the signal: overrunning the limit
            // counts as a forced end.
            exitCode_ = -1;
        }
    }
    return exitCode_;
}

// Each search starts where the last match ended, so two steps with the same needle need two
// occurrences. For "a b a" and the needles "b", "a", both are reached and end is 5. The first step
// not found ends the walk.
Progress Follow(const std::string& log, const std::vector<Step>& steps) {
    Progress p;
    for (const Step& step : steps) {
        const size_t at = log.find(step.needle, p.end);
        if (at == std::string::npos) break;
        p.end = at + step.needle.size();
        ++p.reached;
    }
    return p;
}

std::string Report(const std::string& log, const std::vector<Step>& steps) {
    const Progress p = Follow(log, steps);
    std::string out = "steps reached:";
    for (size_t i = 0; i < p.reached; ++i) out += "\n  ok: " + steps[i].what;
    for (size_t i = p.reached; i < steps.size(); ++i)
        out += "\n  missing: " + steps[i].what + " (\"" + steps[i].needle + "\")";
    // The end of the log shows where it stood.
    const size_t tail = log.size() > 4000 ? log.size() - 4000 : 0;
    return out + "\nlog tail:\n" + log.substr(tail);
}

// How many phases the local player sees depends on the throws: the three lowest totals are
// eliminated after the first and the second phase, the local player's among them or not.
std::vector<Step> LeagueMatch() {
    // The order matters: the init line counts only after the tap on the end screen, so one from
    // the launch cannot pass for the reload.
    return {
        {"the league match starts", "RoundManager: TransitionToGame(False, -1)"},
        {"autoplay throws", "Autoplay: throw"},
        {"phase 1 ends", "End phase"},
        {"the rewards are saved", "SetCoins: "},
        {"autoplay leaves the end screen", "Autoplay: tap GameCanvas/SafeArea/EndGame/"},
        {"the scene reloads", "GameManager: init finished"},
        {"the menu shows", "MainMenuUI: Show True"},
    };
}

void CopyResources(const std::string& contentDir) {
    namespace fs = std::filesystem;
    // There is no overwrite option, so the copy throws if one of the files is already in the
    // target.
    fs::copy(fs::path(BOWLING_CONTENT_PATH) / "resources", fs::path(contentDir) / "resources",
             fs::copy_options::recursive);
}

void EditJson(const std::string& path, const std::function<void(nlohmann::json&)>& edit) {
    std::stringstream text;
    text << std::ifstream(path).rdbuf();
    // Bad or missing JSON throws here, before the file is opened for writing, and so leaves it as
    // it was.
    nlohmann::json value = nlohmann::json::parse(text.str());
    edit(value);
    std::ofstream(path) << value.dump(2);
}

std::vector<nlohmann::json> EventRecordsOnDisk(const std::string& dataDir) {
    namespace fs = std::filesystem;
    std::vector<nlohmann::json> records;
    const fs::path folder = fs::path(dataDir) / "ZantryAnalyticsSDK";
    std::error_code ec;
    if (!fs::exists(folder, ec)) return records;
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(folder, ec)) files.push_back(entry.path());
    // Directory iteration has no set order; sorting gives the name order callers rely on.
    std::sort(files.begin(), files.end());
    for (const fs::path& file : files) {
        std::ifstream in(file, std::ios::binary);
        for (std::string line; std::getline(in, line);) {
            // A line the app is still writing does not parse and is skipped, so this can be polled
            // during a run.
            nlohmann::json record = nlohmann::json::parse(line, nullptr, false);
            if (record.is_object()) records.push_back(std::move(record));
        }
    }
    return records;
}

}  // namespace E2E
