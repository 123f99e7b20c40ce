// The game in a window: the Game scene drawn by the OpenGL backend under a private Xvfb,
// through a league match started the way the game starts it. Three screenshots are taken
// (the menu after init, the local player's lane while the ball rolls, the end screen) and
// checked by their colours; the debugger is opened over the menu through the SDK host, in a
// development build and in a release build the store refuses. BOWLING_SCREENSHOT_DIR, when
// set, receives copies to look at.
#include <gtest/gtest.h>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "content/GameScene.h"
#include "content/debugger/DebuggerRemoteConfigTemplates.h"
#include "content/debugger/DebuggerTemplates.h"
#include "content/visuals/VisualsContent.h"
#include "engine/android/AndroidRuntime.h"
#include "engine/core/Engine.h"
#include "engine/input/InputHooks.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInput.h"
#include "engine/localization/LocalizationSettings.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Render.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/Texture2D.h"
#include "engine/render/gl/GlBackend.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/sys/MainThreadContext.h"
#include "engine/testing/ChildProcess.h"
#include "engine/testing/LoopbackServer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiHooks.h"
#include "game/match/ball/Ball.h"
#include "game/match/lane/Lane.h"
#include "game/match/lane/Pin.h"
#include "game/match/lane/PinListener.h"
#include "game/match/modes/MainMenuUI.h"
#include "game/match/modes/side/OneHundredPinManager.h"
#include "game/match/round/CameraMovement.h"
#include "game/match/round/EndGameUI.h"
#include "game/match/round/RoundManager.h"
#include "game/match/round/SkillPicker.h"
#include "game/nicknames/PlayerName.h"
#include "game/shell/GameManager.h"
#include "game/shell/GameUIManager.h"
#include "game/shell/RemoteConfig.h"
#include "game/shell/ShellHooks.h"
#include "game/shell/ShellTestSupport.h"
#include "game/shell/economy/CharacterCreation.h"
#include "game/shell/economy/Inventory.h"
#include "game/shell/economy/menu/ShopPopinUI.h"
#include "game/shell/economy/menu/ShopUI.h"
#include "game/shell/menu/SettingsUI.h"
#include "game/shell/menu/TabBar.h"
#include "sdk/core/utils/DevelopmentBuild.h"
#include "sdk/debugger/DebuggerModule.h"
#include "sdk/debugger/framework/CustomDebugger.h"
#include "sdk/debugger/framework/Debugger.h"
#include "sdk/debugger/framework/DebuggerCanvas.h"
#include "sdk/debugger/framework/DebuggerConstants.h"
#include "sdk/debugger/pages/AccessButton.h"
#include "sdk/debugger/pages/DebugPages.h"
#include "sdk/debugger/pages/PerformanceDisplayManager.h"
#include "sdk/debugger/pages/ZantryOrvelDebugScreens.h"
#include "sdk/startup/ZantryMoxelBehaviour.h"
#include "sdk/startup/ZantryMoxelPrefab.h"
#include "sdk/startup/apprater/AppRater.h"
#include "sdk/startup/remoteconfig/admin/ZantryOrvelAdminSettings.h"
#include "sdk/startup/testing/HeldStartUpServices.h"
#include "vendor/android-plugins/AppRaterDialog.h"
#include "vendor/android-plugins/PluginSettings.h"

namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::Texture2D;
using Engine::Vector3;

// A portrait phone at half size, as the app opens its window.
constexpr int kW = 540, kH = 960;
// The safe area of the menu shots: a notch at the top and a bar at the bottom.
constexpr int kSafeTop = kH - 48, kSafeBottom = 32;
// Longer than any run takes; a child stuck in the driver is ended by its alarm.
constexpr unsigned kChildSeconds = 600;

// ---- the child that draws ----

// What the drawing child reports, by key: "skip" holds why it could not draw, "fail" what
// went wrong in the run; the rest are facts about the pictures.
using Facts = std::map<std::string, std::string>;

// GL runs in a child process, so the driver's threads and allocations stay out of the test
// process. The facts travel back as length-prefixed key and value strings.
bool RunChild(const std::function<void(Facts&)>& body, Facts& facts, std::string& why) {
    auto outcome = Engine::Testing::RunInChild(
        [&body](std::string& msg) {
            Facts out;
            body(out);
            for (const auto& [key, value] : out)
                msg += std::to_string(key.size()) + ":" + key + std::to_string(value.size()) + ":" +
                       value;
        },
        kChildSeconds);
    if (!outcome.exited) {
        why = "the drawing child did not finish: " + outcome.why;
        return false;
    }
    const std::string& msg = outcome.output;
    auto field = [&msg](size_t& at, std::string& into) {
        const size_t colon = msg.find(':', at);
        if (colon == std::string::npos) return false;
        const size_t len = std::stoul(msg.substr(at, colon - at));
        into = msg.substr(colon + 1, len);
        at = colon + 1 + len;
        return true;
    };
    for (size_t at = 0; at < msg.size();) {
        std::string key, value;
        if (!field(at, key) || !field(at, value)) break;
        facts[key] = value;
    }
    return true;
}

// The window's backend, drawing every frame or one in `drawEvery`: llvmpipe takes most of
// the run's time drawing, and while the match plays out towards its end nobody looks. The
// scene is collected and its particles simulated every frame either way; a frame that is not
// drawn is not presented either.
class ThinnedWindow : public Engine::IRenderBackend {
public:
    explicit ThinnedWindow(std::unique_ptr<Engine::IRenderBackend> window)
        : window_(std::move(window)) {}
    int drawEvery = 1;

    const char* name() const override { return window_->name(); }
    bool isWindowed() const override { return window_->isWindowed(); }
    bool hasGpu() const override { return window_->hasGpu(); }
    void Draw(const Engine::SceneFrame& frame, const Engine::UI::UiDrawList* ui) override {
        drawn_ = ++frames_ % std::max(1, drawEvery) == 0;
        if (drawn_) window_->Draw(frame, ui);
    }
    std::shared_ptr<Texture2D> ReadScreen(Engine::TextureFormat format) override {
        return drawn_ ? window_->ReadScreen(format) : nullptr;
    }
    bool CopyScreenTo(Engine::RenderTexture& target) override {
        return drawn_ && window_->CopyScreenTo(target);
    }
    std::shared_ptr<Texture2D> ReadRenderTexture(const Engine::RenderTexture& source) override {
        return window_->ReadRenderTexture(source);
    }
    void Present() override {
        if (drawn_) window_->Present();
    }
    std::vector<Engine::WindowEvent> PollEvents() override { return window_->PollEvents(); }

private:
    std::unique_ptr<Engine::IRenderBackend> window_;
    long long frames_ = 0;
    bool drawn_ = false;
};

// Takes the screen as this frame drew it, once asked.
class ShotTaker : public Engine::Component {
public:
    std::shared_ptr<Texture2D> shot;
    void Request() {
        shot = nullptr;
        StartCoroutine(Take());
    }
    Engine::Routine Take() {
        co_await Engine::WaitForEndOfFrame{};
        shot = Engine::ScreenCapture::CaptureScreenshotAsTexture();
    }
};

std::string Text(Vector3 p) {
    std::ostringstream s;
    s << p.x << " " << p.y << " " << p.z;
    return s.str();
}

// ---- colours ----

struct Rgb {
    float r, g, b;
};

Rgb At(const Texture2D& t, int x, int y) {
    const Color c = t.GetPixel(x, y);
    return {c.r, c.g, c.b};
}

// A UI colour drawn opaque (or nearly so).
auto Near(Color want, float tolerance = 0.06f) {
    return [want, tolerance](Rgb c) {
        return std::fabs(c.r - want.r) < tolerance && std::fabs(c.g - want.g) < tolerance &&
               std::fabs(c.b - want.b) < tolerance;
    };
}
// The lane's wood (0.86, 0.68, 0.45) whatever the light: warm, red above green above blue.
bool Wood(Rgb c) {
    return c.r > 0.25f && c.r > c.g + 0.04f && c.g > c.b + 0.04f && c.r - c.b > 0.1f &&
           c.r < c.b * 2.6f;
}
// A pin's white, lit or in shade: grey to white, with no hue.
bool PinWhite(Rgb c) {
    const float lo = std::min({c.r, c.g, c.b}), hi = std::max({c.r, c.g, c.b});
    return lo > 0.28f && hi - lo < 0.1f;
}
// UI text.
bool TextWhite(Rgb c) {
    return c.r > 0.9f && c.g > 0.9f && c.b > 0.9f;
}
// The HUD's score panel, (0.16, 0.22, 0.45) at 0.95 over the scene.
const auto kHudPanel = Near({0.16f, 0.22f, 0.45f, 1}, 0.05f);
// The menu's dark panels.
const auto kDarkPanel = Near({0.08f, 0.11f, 0.24f, 1}, 0.03f);
// The scene's UI colours: the menu blue, the accent orange of buttons, badges and totals.
const Color kMenuBlue{0.11f, 0.16f, 0.33f, 1};
const Color kAccent{0.98f, 0.62f, 0.11f, 1};
const Color kBonusGreen{0.2f, 0.75f, 0.3f, 1};
// The end screen's backdrop (0.05, 0.07, 0.16) under its gradient layer, (0.3, 0.4, 0.9) at
// 0.25, and the recap's 35 % black.
const auto kEndBackdrop = Near(
    Color::Lerp(Color(0.05f, 0.07f, 0.16f, 1), Color(0.3f, 0.4f, 0.9f, 1), 0.25f) * 0.65f, 0.04f);

struct Region {
    int x0, y0, x1, y1;  // pixels, origin bottom-left, end exclusive
};
constexpr Region kWhole{0, 0, kW, kH};
constexpr Region kLowerHalf{0, 0, kW, kH / 2};
constexpr Region kUpperHalf{0, kH / 2, kW, kH};
constexpr Region kTopQuarter{0, kH * 3 / 4, kW, kH};
constexpr Region kLowerThird{0, 0, kW, kH / 3};
constexpr Region kMiddleThird{0, kH / 3, kW, kH * 2 / 3};

Region Around(int x, int y, int r) {
    return {std::max(0, x - r), std::max(0, y - r), std::min(kW, x + r + 1),
            std::min(kH, y + r + 1)};
}

int Count(const Texture2D& t, Region r, const std::function<bool(Rgb)>& is) {
    int n = 0;
    for (int y = r.y0; y < r.y1; ++y)
        for (int x = r.x0; x < r.x1; ++x)
            if (is(At(t, x, y))) ++n;
    return n;
}
float Share(const Texture2D& t, Region r, const std::function<bool(Rgb)>& is) {
    const int all = (r.x1 - r.x0) * (r.y1 - r.y0);
    return all > 0 ? static_cast<float>(Count(t, r, is)) / static_cast<float>(all) : 0.0f;
}
// Colours in the picture, each channel cut to 16 levels.
int DistinctColours(const Texture2D& t) {
    std::vector<bool> seen(16 * 16 * 16);
    int n = 0;
    auto level = [](float v) { return std::clamp(static_cast<int>(v * 16), 0, 15); };
    for (int y = 0; y < t.height(); ++y)
        for (int x = 0; x < t.width(); ++x) {
            const Rgb c = At(t, x, y);
            const size_t i = static_cast<size_t>(level(c.r) * 256 + level(c.g) * 16 + level(c.b));
            if (!seen[i]) {
                seen[i] = true;
                ++n;
            }
        }
    return n;
}
// The share of pixels that differ from the most common one (a blank frame has none).
float NotBackground(const Texture2D& t) {
    std::map<uint32_t, int> counts;
    for (int y = 0; y < t.height(); ++y)
        for (int x = 0; x < t.width(); ++x) {
            const Color c = t.GetPixel(x, y);
            auto byte = [](float v) { return static_cast<uint32_t>(std::lround(v * 255)); };
            ++counts[byte(c.r) << 16 | byte(c.g) << 8 | byte(c.b)];
        }
    int most = 0;
    for (const auto& entry : counts) most = std::max(most, entry.second);
    return 1.0f - static_cast<float>(most) / static_cast<float>(t.width() * t.height());
}

// The pixel of a reported screen point ("x y depth"), when it is on screen in front.
bool OnScreen(const std::string& point, int& x, int& y) {
    std::istringstream s(point);
    float px = 0, py = 0, depth = 0;
    if (!(s >> px >> py >> depth) || depth <= 0) return false;
    x = static_cast<int>(px);
    y = static_cast<int>(py);
    return x >= 0 && x < kW && y >= 0 && y < kH;
}

std::unique_ptr<Texture2D> Load(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    auto t = std::make_unique<Texture2D>(1, 1);
    if (!t->LoadImage(bytes.str())) return nullptr;
    return t;
}

// What every capture must be: the window's size and a real picture, not one flat colour.
void ExpectDrawn(const Texture2D& shot, float minDrawn, int minColours) {
    EXPECT_EQ(shot.width(), kW);
    EXPECT_EQ(shot.height(), kH);
    EXPECT_GT(NotBackground(shot), minDrawn) << "a blank frame";
    EXPECT_GE(DistinctColours(shot), minColours);
}

// ---- the test ----

class Screenshots : public ShellTesting::ShellTest {
protected:
    Screenshots() {
        Engine::RegisterInputHooks();
        Engine::RegisterPhysicsHooks();
        Engine::RegisterUiHooks();
        Engine::RegisterRenderHooks();
        Engine::Render::UseNullBackend();
        Engine::Render::SetUiProvider([]() -> const Engine::UI::UiDrawList& {
            return Engine::UI::Canvas::CurrentDrawList();
        });
        Engine::Localization::LocalizationSettings::Reset();
        Engine::LoadStages::Clear();
        RegisterGameShellHooks();
        Content::RegisterGameScene();
        Zantry::Moxel::ZantryMoxelBehaviour::Internal::SetServices(
            std::make_shared<Zantry::Moxel::Testing::HeldStartUpServices>());
        PlayerName::Testing::SetLocalTicksSource([] { return int64_t{638400000000000000}; });
        Engine::Random::InitState(7);
    }
    ~Screenshots() override {
        PlayerName::Testing::SetLocalTicksSource(nullptr);
        Engine::Render::SetUiProvider(nullptr);
        Engine::Render::Shutdown();
        Engine::Input::InputSystem::Reset();
        Engine::LoadStages::Clear();
        Engine::Localization::LocalizationSettings::Reset();
    }

    std::string File(const std::string& name) const { return shots.path() + "/" + name + ".png"; }

    // A throw as a player makes it: straight up the screen, 450 px in a quarter of a second.
    static void Swipe() {
        Engine::Input::ScriptedInput::Swipe({kW / 2.0f, 150}, {kW / 2.0f, 600}, 0.25f);
    }

    // In the child: the whole run, from start-up to the end screen.
    // The window both runs draw in; null (and "skip" set) when none opens.
    std::unique_ptr<Engine::IRenderBackend> OpenWindow(Facts& facts) {
        Engine::WindowOptions options;
        options.width = kW;
        options.height = kH;
        options.resizable = false;
        // An X window on the display: without this SDL may fall back to a driver that
        // draws nowhere to be seen.
        setenv("SDL_VIDEODRIVER", "x11", 0);
        auto gl = Engine::CreateGlWindowBackend(options);
        if (!gl) facts["skip"] = "no OpenGL window could be opened on this display";
        for (const auto& line : log->lines)
            if (line.rfind("Renderer: ", 0) == 0) facts["renderer"] = line;
        return gl;
    }

    static void Fail(Facts& facts, const std::string& what) { facts["fail"] += what + "; "; }

    // This frame, drawn and written to the temp dir.
    void Capture(Facts& facts, const std::string& name) {
        if (!taker_) {
            taker_ = GameObject::Create("ShotTaker")->AddComponent<ShotTaker>();
            Engine::Object::DontDestroyOnLoad(taker_->gameObject());
        }
        taker_->Request();
        world.Step();
        if (!taker_->shot) return Fail(facts, "no capture of " + name);
        const std::vector<uint8_t> png = taker_->shot->EncodeToPNG();
        std::ofstream out(File(name), std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(png.data()),
                  static_cast<std::streamsize>(png.size()));
        if (!out) Fail(facts, "could not write " + File(name));
        facts[name + ".time"] = std::to_string(Engine::Time::time());
    }

    void Play(Facts& facts) {
        auto gl = OpenWindow(facts);
        if (!gl) return;
        auto thinned = std::make_unique<ThinnedWindow>(std::move(gl));
        ThinnedWindow* window = thinned.get();
        Engine::Render::SetBackend(std::move(thinned));
        // Every frame near a capture, one in ten in between.
        auto watch = [window](bool closely) { window->drawEvery = closely ? 1 : 10; };
        auto fail = [&facts](const std::string& what) { Fail(facts, what); };
        auto capture = [&](const std::string& name) { Capture(facts, name); };

        // Start-up with the tutorial game done: after init the menu shows and the league
        // match starts at once.
        Engine::PlayerPrefs::SetInt("SavedLevelId", 1);
        Engine::LoadStages::RunBeforeFirstScene();
        Engine::SceneManager::LoadSceneNow(Content::kGameScene);
        world.Step(3);
        FinishSdkInit();
        capture("menu");
        watch(false);
        GameManager* hub = GameManager::Instance();
        RoundManager* round = hub ? hub->roundManager.Get() : nullptr;
        GameUIManager* ui = hub ? hub->uiManager.Get() : nullptr;
        CameraMovement* rig =
            hub ? dynamic_cast<CameraMovement*>(hub->cameraMovement.Get()) : nullptr;
        if (!round || !ui || !rig) return fail("the scene has no round, UI manager or camera rig");
        if (!Logged("RoundManager: TransitionToGame(False, -1)"))
            return fail("the league match did not start after init");

        // The first phase: the local ball in hand, the wipe gone and the camera watching the
        // ball, as a player sees it before throwing.
        auto localBall = [round]() -> Ball* {
            return dynamic_cast<Ball*>(round->playerBall.Get());
        };
        if (!world.StepUntil(
                [&] {
                    Ball* b = localBall();
                    return b && b->isInteractable &&
                           !(ui->loadingScreen && ui->loadingScreen->activeInHierarchy()) &&
                           rig->isFollowing && rig->isIdleFollowing;
                },
                60 * 40))
            return fail("the local ball never came into play");
        watch(true);
        world.Advance(0.5f);
        Ball* ball = localBall();
        Swipe();
        if (!world.StepUntil([&] { return ball->IsThrown(); }, 60))
            return fail("the swipe threw nothing");
        // Just over half a second after the release: the camera has passed over the bowler
        // and follows the ball down the lane, the rack ahead of it.
        world.Advance(0.6f);
        ::Lane* lane = nullptr;
        for (const auto& driver : round->lanes)
            if (auto* l = dynamic_cast<::Lane*>(driver.Get()); l && l->isPlayerLane) lane = l;
        if (!lane || !lane->pinListener) return fail("no local lane");
        capture("lane");
        // Where the ball and the standing pins (at mid-height) were on screen in that frame.
        const Engine::Camera* camera = Engine::Camera::main();
        facts["lane.ball"] = Text(camera->WorldToScreenPoint(ball->transform()->position()));
        facts["lane.ballRadius"] = std::to_string(
            camera->WorldToScreenPoint(ball->transform()->position()).y -
            camera->WorldToScreenPoint(ball->transform()->position() + Vector3{0, -0.5f, 0}).y);
        int pins = 0;
        for (const auto& pin : lane->pinListener->pins)
            if (pin)
                facts["lane.pin" + std::to_string(pins++)] = Text(
                    camera->WorldToScreenPoint(pin->transform()->position() + Vector3{0, 0.8f, 0}));
        facts["lane.rolling"] = ball->IsThrown() ? "yes" : "no";
        watch(false);

        // The rest of the match: the local ball is thrown whenever it is in hand, the
        // opponents throw by themselves; the end screen, once its counters have run.
        EndGameUI* end = round->endGameUI.Get();
        if (!end || !end->endGamePanel) return fail("no end screen");
        const bool ended = world.StepUntil(
            [&] {
                Ball* b = localBall();
                if (b && b->isInteractable && Engine::Input::ScriptedInput::IsIdle()) Swipe();
                return end->endGamePanel->activeInHierarchy();
            },
            60 * 60 * 6);
        if (!ended) return fail("the match did not end");
        facts["end.shown"] = std::to_string(Engine::Time::time());
        facts["end.phase"] = std::to_string(round->currentPhase);
        world.Advance(4);
        watch(true);
        world.Advance(1);
        capture("end");
        for (size_t i = 0; i < end->ranks.size(); ++i)
            if (end->ranks[i] && end->ranks[i]->activeInHierarchy())
                facts["end.rank"] = std::to_string(i + 1);
        for (const auto& e : log->errors) fail("logged error: " + e);
    }

    // In the child: the menu of a player with a few games behind them, tab by tab, the
    // settings and character creation, on a screen whose safe area leaves a notch at the
    // top and a bar at the bottom.
    void Browse(Facts& facts) {
        auto gl = OpenWindow(facts);
        if (!gl) return;
        Engine::Render::SetBackend(std::move(gl));
        Engine::Screen::SetSafeArea(Engine::Rect(0, kSafeBottom, kW, kSafeTop - kSafeBottom));
        auto fail = [&facts](const std::string& what) { Fail(facts, what); };
        auto capture = [&](const std::string& name) { Capture(facts, name); };

        Engine::PlayerPrefs::SetInt("SavedLevelId", 3);
        Engine::PlayerPrefs::SetInt("SavedCoins", 1250);
        Engine::PlayerPrefs::SetInt("SavedTrophies", 140);
        Engine::LoadStages::RunBeforeFirstScene();
        Engine::SceneManager::LoadSceneNow(Content::kGameScene);
        world.Step(3);
        FinishSdkInit();
        world.Advance(1.5f);
        capture("home");
        auto* tabs = Engine::FindFirstObjectByType<TabBar>();
        auto* settings = Engine::FindFirstObjectByType<SettingsUI>();
        auto* creation = Engine::FindFirstObjectByType<CharacterCreation>();
        if (!tabs || !settings || !creation)
            return fail("the menu has no tab bar, settings or character creation");
        for (int tab : {0, 1, 3, 4}) {
            tabs->ShowTab(tab);
            world.Advance(1);
            capture("tab" + std::to_string(tab));
        }
        // A coin pack's confirmation over the shop.
        tabs->ShowTab(1);
        world.Advance(1);
        auto* shop = Engine::FindFirstObjectByType<ShopUI>();
        if (!shop || shop->coinsItemCards.empty()) return fail("the shop has no coin packs");
        shop->coinsItemCards[0]->GetComponent<Engine::UI::Button>()->onClick.Invoke();
        world.Advance(0.5f);
        capture("shop-confirm");
        if (shop->shopPopinUI) shop->shopPopinUI->Hide();
        world.Advance(0.5f);
        tabs->ShowTab(2);
        world.Advance(1);
        auto* home = Engine::FindFirstObjectByType<MainMenuUI>();
        if (!home || !home->dailyRewardsButton) return fail("no daily-rewards button");
        home->dailyRewardsButton->onClick.Invoke();
        // The list eases to today's card in two thirds of a second.
        world.Advance(1);
        capture("daily");
        tabs->PressBackButton();
        world.Step(2);
        settings->Show(true);
        world.Step(2);
        capture("settings");
        settings->Show(false);
        creation->Show(true);
        world.Advance(1);
        capture("creation");
        // The darkest skin colour, chosen as a player chooses it.
        auto* darkest = creation->skinColorButtons.back()->GetComponent<Engine::UI::Button>();
        darkest->onClick.Invoke();
        world.Step(2);
        capture("creation-dark");
        for (const auto& e : log->errors) fail("logged error: " + e);
    }

    // In the child: the home screen twice, half a second apart, over the moving backdrop; the
    // league ladder as the first tab with tournaments off; the league selection opened by
    // the play button, standing on the selected league's card.
    void Leagues(Facts& facts) {
        auto gl = OpenWindow(facts);
        if (!gl) return;
        Engine::Render::SetBackend(std::move(gl));
        auto fail = [&facts](const std::string& what) { Fail(facts, what); };
        auto capture = [&](const std::string& name) { Capture(facts, name); };

        // 140 trophies: the second league reached, the third not.
        Engine::PlayerPrefs::SetInt("SavedLevelId", 3);
        Engine::PlayerPrefs::SetInt("SavedTrophies", 140);
        Engine::LoadStages::RunBeforeFirstScene();
        Engine::SceneManager::LoadSceneNow(Content::kGameScene);
        world.Step(3);
        FinishSdkInit();
        world.Advance(3);
        capture("backdrop-a");
        world.Advance(0.5f);
        capture("backdrop-b");

        auto* tabs = Engine::FindFirstObjectByType<TabBar>();
        GameManager* hub = GameManager::Instance();
        if (!tabs || !hub || !RemoteConfig::config) return fail("no tab bar, hub or settings");
        auto config = std::make_shared<RemoteConfig>(*RemoteConfig::config);
        config->tournamentMode = false;
        RemoteConfig::config = config;
        tabs->ShowTab(0);
        world.Advance(2.5f);
        capture("ladder");

        tabs->ShowTab(2);
        world.Advance(3);
        hub->PressPlayButton();
        world.Advance(0.5f);
        Engine::GameObject* play = Engine::GameObject::Find(
            "GameCanvas/SafeArea/LeagueSelect/Cards/Content/League2/PlayButton");
        if (!play) return fail("the second league's card has no play button");
        capture("select");
        const Engine::Rect r = play->GetComponent<Engine::UI::RectTransform>()->ScreenRect();
        facts["select.play"] = std::to_string(static_cast<int>(r.x)) + " " +
                               std::to_string(static_cast<int>(r.y)) + " " +
                               std::to_string(static_cast<int>(r.xMax())) + " " +
                               std::to_string(static_cast<int>(r.yMax()));
        for (const auto& e : log->errors) fail("logged error: " + e);
    }

    // A page of the debugger's home menu, as a module contributes one.
    class MenuPage : public Zantry::Moxel::Debugger::CustomDebugger {
    public:
        MenuPage(std::string title, int order) : title_(std::move(title)), order_(order) {}
        std::string GetTitle() override { return title_; }
        int GetOrderIndex() override { return order_; }
        void SetupScreen(Zantry::Moxel::Debugger::Screen& screen) override {
            screen.Label("Page", title_);
        }

    private:
        std::string title_;
        int order_;
    };

    static void Rect(Facts& facts, const std::string& key, const Engine::GameObject* object) {
        auto* rt = object ? object->GetComponent<Engine::UI::RectTransform>() : nullptr;
        if (!rt) return;
        const Engine::Rect r = rt->ScreenRect();
        std::ostringstream s;
        s << r.x << " " << r.y << " " << r.width << " " << r.height;
        facts[key] = s.str();
    }

    // In the child: the debugger's module and look, then the Game scene of a player with a
    // few games behind them, up to the SDK's init.
    void LoadTheMenuWithTheDebugger() {
        Zantry::Moxel::Debugger::RegisterDebuggerHooks();
        Content::DebuggerTemplates::Register();
        Engine::PlayerPrefs::SetInt("SavedLevelId", 3);
        Engine::LoadStages::RunBeforeFirstScene();
        Engine::SceneManager::LoadSceneNow(Content::kGameScene);
        world.Step(3);
        FinishSdkInit();
    }

    // In the child: the home menu of a player with a few games behind them, then the SDK
    // host's OpenDebugger, the access button's road into the debugger. A development build
    // opens at once; a release build asks the store, which answers with `storeVersion` for an
    // installed 7 (none: a development build).
    void OpenTheDebugger(Facts& facts, std::optional<int64_t> storeVersion) {
        using namespace Zantry::Moxel::Debugger;
        auto gl = OpenWindow(facts);
        if (!gl) return;
        Engine::Render::SetBackend(std::move(gl));
        auto fail = [&facts](const std::string& what) { Fail(facts, what); };
        auto capture = [&](const std::string& name) { Capture(facts, name); };
        Zantry::Moxel::Core::Utils::DevelopmentBuild::Internal::Pin(!storeVersion.has_value());
        Vendor::AndroidPlugins::PluginSettings::SetNetworkConnected(true);
        Vendor::AndroidPlugins::PluginSettings::SetInstalledVersionCode(7);
        Vendor::AndroidPlugins::PluginSettings::SetStoreVersionCode(storeVersion);
        DebugCustomUtility::Register("LanePage",
                                     [] { return std::make_shared<MenuPage>("Lanes", 10); });
        DebugCustomUtility::Register("ScorePage",
                                     [] { return std::make_shared<MenuPage>("Scores", 20); });
        LoadTheMenuWithTheDebugger();
        world.Advance(1.5f);
        capture("game");
        auto* host = Engine::FindFirstObjectByType<Zantry::Moxel::ZantryMoxelBehaviour>();
        if (!host) return fail("the scene has no SDK host");
        host->OpenDebugger();
        // A release build's answer comes on the store's thread and waits for the main one.
        auto* canvas = static_cast<DebuggerCanvas*>(nullptr);
        const bool shown = world.StepUntil(
            [&] {
                Engine::MainThreadContext::Drain();
                canvas = Engine::FindFirstObjectByType<DebuggerCanvas>(true);
                return canvas && canvas->IsOpened();
            },
            60 * 10);
        if (!shown) return fail("the debugger's canvas never showed");
        world.Step(2);
        capture("debugger");
        facts["standalone"] = canvas->IsStandalonePopup() ? "yes" : "no";
        facts["trustedUser"] = std::to_string(Engine::PlayerPrefs::GetInt("trustedUser"));
        facts["accessButton"] = std::to_string(Engine::PlayerPrefs::GetInt("accessButton"));
        Rect(facts, "header", canvas->Header() ? canvas->Header()->gameObject() : nullptr);
        int items = 0;
        if (!canvas->Stack().empty() && canvas->Stack().front())
            for (const auto& w : canvas->Stack().front()->GetAll())
                items += dynamic_cast<DebugMenuItemButton*>(w.Get()) != nullptr;
        facts["menuItems"] = std::to_string(items);
        DebuggerPopupScreen* popup = canvas->_popupScreen.Get();
        if (!storeVersion) {
            for (const auto& e : log->errors) fail("logged error: " + e);
            return;
        }
        if (!popup || !popup->gameObject()->activeSelf()) return fail("no refusal popup");
        Rect(facts, "popup", popup->gameObject());
        facts["popup.title"] = popup->title ? popup->title->text : "";
        facts["popup.message"] = popup->message ? popup->message->text : "";
        facts["popup.confirm"] = popup->confirmText ? popup->confirmText->text : "";
        facts["popup.cancel"] =
            popup->cancelButton && popup->cancelButton->gameObject()->activeSelf() ? "yes" : "no";
        // The player taps "Close" where it is drawn.
        auto* close = popup->confirmButton
                          ? popup->confirmButton->GetComponent<Engine::UI::RectTransform>()
                          : nullptr;
        if (!close) return fail("the popup has no Close button");
        const Engine::Rect at = close->ScreenRect();
        Engine::Input::ScriptedInput::Tap({at.x + at.width / 2, at.y + at.height / 2});
        if (!world.StepUntil([&] { return !popup->gameObject()->activeSelf(); }, 60))
            return fail("the tap on Close left the popup up");
        world.Advance(0.5f);
        facts["closed.canvas"] = canvas->IsOpened() ? "shown" : "hidden";
        capture("closed");
        for (const auto& e : log->errors) fail("logged error: " + e);
    }

    // In the child: the home menu, then the rate prompt forced over it. The host's start-up
    // is held here, so the rater is made from the host's template and set up as the app's
    // binding would.
    void ShowTheRatingDialog(Facts& facts) {
        using Vendor::AndroidPlugins::AppRaterDialog;
        auto gl = OpenWindow(facts);
        if (!gl) return;
        Engine::Render::SetBackend(std::move(gl));
        auto fail = [&facts](const std::string& what) { Fail(facts, what); };
        Engine::Android::AndroidRuntime::Register();
        AppRaterDialog::Register();

        Engine::PlayerPrefs::SetInt("SavedLevelId", 3);
        Engine::LoadStages::RunBeforeFirstScene();
        Engine::SceneManager::LoadSceneNow(Content::kGameScene);
        world.Step(3);
        FinishSdkInit();
        world.Advance(1.5f);
        Capture(facts, "menu-under-rater");
        Engine::Instantiate(Engine::Template{Zantry::Moxel::ZantryMoxelPrefab::APP_RATER_TEMPLATE});
        if (!Engine::FindFirstObjectByType<Zantry::Moxel::AppRater>())
            return fail("the host's template made no app rater");
        Zantry::Moxel::AppRater::Initialize("", "com.zantry.bowling", 60, 86400, 5);
        Zantry::Moxel::AppRater::ForceShow();
        AppRaterDialog* dialog = AppRaterDialog::Current();
        if (!dialog) return fail("no rating dialog");
        world.Step(2);
        Capture(facts, "rater");
        Rect(facts, "panel",
             dialog->title ? dialog->title->transform()->parent()->gameObject() : nullptr);
        for (int i = 0; i < AppRaterDialog::kStarCount; ++i)
            Rect(facts, "star" + std::to_string(i + 1),
                 dialog->stars[i] ? dialog->stars[i]->gameObject() : nullptr);
        Rect(facts, "submit", dialog->submitButton ? dialog->submitButton->gameObject() : nullptr);
        Rect(facts, "notNow", dialog->notNowButton ? dialog->notNowButton->gameObject() : nullptr);
        // Four stars lit, as a player taps the fourth.
        dialog->SelectStars(4);
        world.Step(2);
        Capture(facts, "rater-four");
        for (const auto& e : log->errors) fail("logged error: " + e);
    }

    // In the child, from nine finished games: the home screen with both side modes' buttons,
    // the 100-pin entry popup, its HUD during the countdown and its end screen.
    void SideModes(Facts& facts) {
        auto gl = OpenWindow(facts);
        if (!gl) return;
        Engine::Render::SetBackend(std::move(gl));
        auto fail = [&facts](const std::string& what) { Fail(facts, what); };
        auto capture = [&](const std::string& name) { Capture(facts, name); };
        Engine::PlayerPrefs::SetInt("SavedLevelId", 9);
        Engine::PlayerPrefs::SetInt("HasTriggeredUpgradeTutorial", 0);
        Engine::LoadStages::RunBeforeFirstScene();
        Engine::SceneManager::LoadSceneNow(Content::kGameScene);
        world.Step(3);
        FinishSdkInit();
        world.Advance(3);
        // Nine games bring the pin-survival invitation over the menu: closed as a player would.
        Engine::GameObject* invitation =
            Engine::GameObject::Find("GameCanvas/SafeArea/PinSurvivalPopup");
        if (!invitation || !invitation->activeInHierarchy())
            return fail("no pin-survival invitation at nine games");
        Engine::GameObject::Find("GameCanvas/SafeArea/PinSurvivalPopup/CloseButton")
            ->GetComponent<Engine::UI::Button>()
            ->onClick.Invoke();
        world.Advance(0.5f);
        capture("modes-menu");
        auto rect = [&](const char* path, const std::string& key) {
            Engine::GameObject* go = Engine::GameObject::Find(path);
            if (!go || !go->activeInHierarchy()) return fail(std::string("not shown: ") + path);
            const Engine::Rect r = go->GetComponent<Engine::UI::RectTransform>()->ScreenRect();
            facts[key] = std::to_string(static_cast<int>(r.x)) + " " +
                         std::to_string(static_cast<int>(r.y)) + " " +
                         std::to_string(static_cast<int>(r.xMax())) + " " +
                         std::to_string(static_cast<int>(r.yMax()));
        };
        rect("GameCanvas/SafeArea/Menu/Home/OneHundredPinButton", "modes.hundred");
        rect("GameCanvas/SafeArea/Menu/Home/PinSurvivalButton", "modes.survival");
        auto* hundred = Engine::FindFirstObjectByType<OneHundredPinManager>();
        if (!hundred) return fail("no 100-pin mode");
        hundred->menuButton->GetComponent<Engine::UI::Button>()->onClick.Invoke();
        world.Advance(0.5f);
        capture("modes-popup");
        hundred->playForFreeButton->GetComponent<Engine::UI::Button>()->onClick.Invoke();
        world.Advance(1.0f);
        if (auto* picker = hundred->skillPicker.Get()) picker->SkipSelectoin();
        world.Advance(0.5f);
        capture("modes-countdown");
        world.Advance(21 + 7);
        capture("modes-end");
        if (!hundred->endGamePanel->activeSelf()) fail("no 100-pin end screen");
        for (const auto& e : log->errors) fail("logged error: " + e);
    }

    // In the child: the inventory tab of a player with a full set, six balls and shirt,
    // shoes and gloves, as the saved state brings it back after a reload.
    void Outfit(Facts& facts) {
        auto gl = OpenWindow(facts);
        if (!gl) return;
        Engine::Render::SetBackend(std::move(gl));
        auto fail = [&facts](const std::string& what) { Fail(facts, what); };
        auto capture = [&](const std::string& name) { Capture(facts, name); };

        Engine::PlayerPrefs::SetInt("SavedLevelId", 3);
        Engine::PlayerPrefs::SetInt("HasTriggeredUpgradeTutorial", 0);
        Engine::LoadStages::RunBeforeFirstScene();
        Engine::SceneManager::LoadSceneNow(Content::kGameScene);
        world.Step(3);
        FinishSdkInit();
        auto* inventory = Engine::FindFirstObjectByType<Inventory>();
        if (!inventory) return fail("the scene has no inventory");
        // Four more balls (each equipped while fewer than six are) and the first gloves.
        for (const char* id :
             {"f150e2bc-3a90-4d26-ac22-337ac7852b1c", "0bbe43d7-1dd8-4ee2-b788-2d25f0336589",
              "25441153-9a82-48f2-b917-2d7e8978ff4f", "72ee357f-8c06-4124-8821-058e867a1183",
              "9d6750d5-8605-47ad-b238-229856e4a3ed"})
            inventory->UnlockItem(id);
        Engine::PlayerPrefs::Save();
        Engine::SceneManager::LoadSceneNow(Content::kGameScene);
        world.Step(3);
        inventory = Engine::FindFirstObjectByType<Inventory>();
        auto* tabs = Engine::FindFirstObjectByType<TabBar>();
        if (!inventory || !tabs) return fail("the reloaded scene has no inventory or tab bar");
        facts["outfit.balls"] = std::to_string(inventory->GetAllEquippedBalls().size());
        facts["outfit.gear"] = std::to_string(inventory->GetAllEquippedGearItems().size());
        tabs->ShowTab(TabBar::kInventoryTab);
        world.Advance(1.5f);
        capture("outfit");
        for (const auto& e : log->errors) fail("logged error: " + e);
    }

    void KeepCopies() const {
        const char* dir = std::getenv("BOWLING_SCREENSHOT_DIR");
        if (!dir || !*dir) return;
        std::error_code ec;
        std::filesystem::create_directories(dir, ec);
        for (const auto& entry : std::filesystem::directory_iterator(shots.path(), ec)) {
            std::filesystem::copy_file(entry.path(),
                                       std::filesystem::path(dir) / entry.path().filename(),
                                       std::filesystem::copy_options::overwrite_existing, ec);
            if (ec) ADD_FAILURE() << "could not copy " << entry.path() << " to " << dir;
        }
    }

    Engine::Testing::TempDir shots;
    ShotTaker* taker_ = nullptr;
};

TEST_F(Screenshots, TheMenuALaneDuringAThrowAndTheEndScreenAreDrawnInAWindow) {
    Engine::Testing::XvfbDisplay display(720, 1280);
    if (!display.ready()) GTEST_SKIP() << "no display, and no Xvfb at /usr/bin/Xvfb to start";
    Facts facts;
    std::string why;
    ASSERT_TRUE(RunChild([this](Facts& f) { Play(f); }, facts, why)) << why;
    if (facts.count("skip")) GTEST_SKIP() << facts["skip"];
    KeepCopies();
    EXPECT_EQ(facts.count("fail"), 0u) << facts["fail"];
    std::cout << "[ note ] " << facts["renderer"] << "\n";
    std::cout << "[ note ] the match starts at init, the lane shot at " << facts["lane.time"]
              << " s, the end screen at " << facts["end.shown"] << " s after phase "
              << facts["end.phase"] << ", rank " << facts["end.rank"] << "\n";

    {
        SCOPED_TRACE("the menu");
        auto menu = Load(File("menu"));
        ASSERT_NE(menu, nullptr);
        // The match starts at init: its wipe covers the menu from the first frame, the
        // counters and the home tab included.
        EXPECT_GT(Share(*menu, kWhole, Near(kMenuBlue)), 0.9f) << "the wipe";
        EXPECT_GT(Count(*menu, kMiddleThird, TextWhite), 300) << "its LOADING";
        EXPECT_EQ(Count(*menu, {0, kH * 92 / 100, kW, kH}, TextWhite), 0) << "the counters";
        EXPECT_EQ(Count(*menu, {0, 0, kW, kH / 10}, Near(kAccent)), 0) << "the home tab";
    }
    {
        SCOPED_TRACE("a lane during a throw");
        auto lane = Load(File("lane"));
        ASSERT_NE(lane, nullptr);
        ExpectDrawn(*lane, 0.5f, 80);
        EXPECT_EQ(facts["lane.rolling"], "yes");
        // The lanes fill the lower half; the upper quarter is sky and HUD.
        const float woodLow = Share(*lane, kLowerHalf, Wood);
        EXPECT_GT(woodLow, 0.3f) << "the lane's wood";
        EXPECT_GT(woodLow, 3 * Share(*lane, kUpperHalf, Wood));
        EXPECT_LT(Share(*lane, kTopQuarter, Wood), 0.01f);
        // The HUD's score panel at the top, with its orange total.
        EXPECT_GT(Count(*lane, kTopQuarter, kHudPanel), 8000) << "the score panel";
        // Lit walls and gutters may graze its colour here and there, never as a panel.
        EXPECT_LT(Share(*lane, kLowerHalf, kHudPanel), 0.01f);
        EXPECT_GT(Count(*lane, kTopQuarter, Near(kAccent)), 3000) << "the total";
        // The ball where the camera sees it: on the lane, not of the lane's colour.
        int x = 0, y = 0;
        ASSERT_TRUE(OnScreen(facts["lane.ball"], x, y)) << facts["lane.ball"];
        const int r = std::max(2, static_cast<int>(std::stof(facts["lane.ballRadius"]) * 0.6f));
        const Region ball = Around(x, y, r);
        EXPECT_LT(Share(*lane, ball, Wood), 0.2f) << "the ball at " << x << "," << y;
        EXPECT_GT(Share(*lane, Around(x + 4 * r, y, r), Wood), 0.5f) << "the lane beside it";
        // The pins of the rack: pin white at their places.
        int pins = 0, shown = 0;
        for (int i = 0; facts.count("lane.pin" + std::to_string(i)); ++i) {
            ++pins;
            if (OnScreen(facts["lane.pin" + std::to_string(i)], x, y) &&
                Count(*lane, Around(x, y, 1), PinWhite) > 0)
                ++shown;
        }
        EXPECT_EQ(pins, 10) << "a full rack before the ball reaches it";
        EXPECT_GE(shown, 7) << "pins seen at their places";
    }
    {
        SCOPED_TRACE("the end screen");
        auto end = Load(File("end"));
        ASSERT_NE(end, nullptr);
        ExpectDrawn(*end, 0.3f, 30);
        EXPECT_FALSE(facts["end.rank"].empty()) << "a rank badge is shown";
        EXPECT_GT(Share(*end, kWhole, kEndBackdrop), 0.4f) << "the end screen's backdrop";
        EXPECT_GT(Count(*end, kTopQuarter, Near(kAccent)), 2000) << "the rank badge, high";
        EXPECT_GT(Count(*end, kLowerThird, Near(kBonusGreen)), 5000) << "the bonus button, low";
        EXPECT_GT(Count(*end, kWhole, TextWhite), 3000) << "its texts";
        EXPECT_LT(Share(*end, kWhole, Wood), 0.01f) << "the lanes are covered";
    }
}

// Where a tab of the bar is when `selected` is the open one (the open tab is wider), in
// pixels: the bar is centred, 4 narrow tabs and the wide one with 4 gaps between them.
int TabCentre(int tab, int selected) {
    const float narrow = 172 / 2.0f, wide = 250 / 2.0f, gap = 4 / 2.0f;
    float x = (kW - (4 * narrow + wide + 4 * gap)) / 2;
    for (int i = 0; i < tab; ++i) x += (i == selected ? wide : narrow) + gap;
    return static_cast<int>(x + (tab == selected ? wide : narrow) / 2);
}

TEST_F(Screenshots, TheMenuTabsSettingsAndCharacterCreationAreDrawnInsideTheSafeArea) {
    Engine::Testing::XvfbDisplay display(720, 1280);
    if (!display.ready()) GTEST_SKIP() << "no display, and no Xvfb at /usr/bin/Xvfb to start";
    Facts facts;
    std::string why;
    ASSERT_TRUE(RunChild([this](Facts& f) { Browse(f); }, facts, why)) << why;
    if (facts.count("skip")) GTEST_SKIP() << facts["skip"];
    KeepCopies();
    EXPECT_EQ(facts.count("fail"), 0u) << facts["fail"];

    const Region aboveSafe{0, kSafeTop, kW, kH};
    const Region belowSafe{0, 0, kW, kSafeBottom};
    const Region counters{0, kSafeTop - 55, kW, kSafeTop};
    const auto tabBand = [](int tab, int selected) {
        const int x = TabCentre(tab, selected);
        return Region{x - 40, kSafeBottom + 12, x + 40, kSafeBottom + 70};
    };
    const auto counterBar = [&](const Texture2D& shot) {
        EXPECT_GT(Count(shot, counters, TextWhite), 250) << "the counters, at the top";
        EXPECT_EQ(Count(shot, aboveSafe, TextWhite), 0) << "nothing in the notch";
        EXPECT_EQ(Count(shot, belowSafe, Near(kAccent)), 0) << "nothing under the bar";
    };
    const auto menuBlue = Near(kMenuBlue, 0.03f);
    {
        SCOPED_TRACE("home");
        auto home = Load(File("home"));
        ASSERT_NE(home, nullptr);
        ExpectDrawn(*home, 0.3f, 40);
        counterBar(*home);
        EXPECT_GT(Share(*home, tabBand(2, 2), Near(kAccent)), 0.6f) << "the home tab, open";
        EXPECT_LT(Share(*home, tabBand(0, 2), Near(kAccent)), 0.05f);
        EXPECT_GT(
            Count(*home, {kW / 4, kSafeBottom + 150, kW * 3 / 4, kSafeBottom + 260}, Near(kAccent)),
            8000)
            << "the play button";
        // The league's shield and the bag: painted pictures, not plain boxes.
        EXPECT_GT(DistinctColours(*home), 60);
        // The bowler stands in the hall between the panels and the play button.
        const Region hall{kW / 4, kH * 30 / 100, kW * 3 / 4, kH * 55 / 100};
        EXPECT_LT(Share(*home, hall, menuBlue), 0.5f) << "the bowler shows through";
    }
    const char* tabNames[5] = {"tab0", "tab1", "", "tab3", "tab4"};
    for (int tab : {0, 1, 3, 4}) {
        SCOPED_TRACE(tabNames[tab]);
        auto shot = Load(File(tabNames[tab]));
        ASSERT_NE(shot, nullptr);
        ExpectDrawn(*shot, 0.3f, 20);
        counterBar(*shot);
        EXPECT_GT(Share(*shot, tabBand(tab, tab), Near(kAccent)), 0.6f) << "its tab, open";
        EXPECT_LT(Share(*shot, tabBand(2, tab), Near(kAccent)), 0.05f) << "home, closed";
        if (tab == 1 || tab == 3) continue;  // their own screens, below
        // The screen's panels in the upper half (the tournament's lock panel is a dark one);
        // no play button.
        const auto panels = [tab](Rgb c) { return kHudPanel(c) || (tab == 0 && kDarkPanel(c)); };
        EXPECT_GT(Count(*shot, kUpperHalf, panels), 20000) << "the screen's panels";
        EXPECT_LT(
            Count(*shot, {kW / 4, kSafeBottom + 150, kW * 3 / 4, kSafeBottom + 260}, Near(kAccent)),
            500);
    }
    {
        SCOPED_TRACE("the tournament's gaps");
        auto shot = Load(File("tab0"));
        ASSERT_NE(shot, nullptr);
        // The bands above and below the stage tiles, between the lock panel and the play
        // block, and the left margin beside the tiles: the screen's blue, not the hall.
        const int mid = (kSafeBottom + kSafeTop) / 2;
        for (const Region gap :
             {Region{0, mid + 84, kW, mid + 94}, Region{0, mid - 35, kW, mid - 25},
              Region{0, mid - 35, 10, mid + 94}})
            EXPECT_GT(Share(*shot, gap, menuBlue), 0.95f)
                << "rows " << gap.y0 << " to " << gap.y1 << ", columns " << gap.x0 << " to "
                << gap.x1;
    }
    // A strip at the left edge of the shop's sections, outside the popin.
    const Region shopEdge{22, kH / 4, 40, kH * 3 / 4};
    {
        SCOPED_TRACE("the shop's sections");
        auto shot = Load(File("tab1"));
        ASSERT_NE(shot, nullptr);
        EXPECT_GT(Count(*shot, kUpperHalf, kHudPanel), 20000) << "the section panels";
        EXPECT_GT(Share(*shot, shopEdge, kHudPanel), 0.5f);
        // The video offers' ready markers at the top (each says it costs a video), the coin
        // packs' price tags below them.
        EXPECT_GT(
            Count(*shot, {0, kH * 5 / 8, kW, kH * 3 / 4}, Near({0.55f, 0.35f, 0.95f, 1}, 0.1f)),
            4000)
            << "video offers";
        EXPECT_GT(Count(*shot, {0, kH / 8, kW, kH / 2}, Near(kAccent)), 3000) << "price tags";
    }
    {
        SCOPED_TRACE("a confirmation over the shop");
        auto shot = Load(File("shop-confirm"));
        ASSERT_NE(shot, nullptr);
        EXPECT_LT(Share(*shot, shopEdge, kHudPanel), 0.05f) << "the sections dimmed";
        EXPECT_GT(Count(*shot, {kW / 4, kH / 4, kW * 3 / 4, kH * 3 / 4}, kHudPanel), 20000)
            << "the popin";
        EXPECT_GT(Count(*shot, kMiddleThird, Near({0.2f, 0.78f, 0.35f, 1}, 0.1f)), 8000)
            << "its buy button";
    }
    {
        SCOPED_TRACE("the skill slots");
        auto shot = Load(File("tab3"));
        ASSERT_NE(shot, nullptr);
        // Power (0.91, 0.3, 0.24) can be learnt first: its first slot in the dimmed colour.
        const Color power(0.906f * 0.55f, 0.298f * 0.55f, 0.235f * 0.55f, 1);
        EXPECT_GT(Count(*shot, kTopQuarter, Near(power, 0.04f)), 200) << "a learnable slot";
        // The deeper tiers are still locked: grey slots.
        EXPECT_GT(Count(*shot, kLowerHalf, Near({0.32f, 0.34f, 0.42f, 1}, 0.03f)), 3000)
            << "locked slots";
    }
    {
        SCOPED_TRACE("the inventory's bowler");
        auto shot = Load(File("tab4"));
        ASSERT_NE(shot, nullptr);
        const Region hall{kW / 4, kH * 30 / 100, kW * 3 / 4, kH * 55 / 100};
        EXPECT_LT(Share(*shot, hall, menuBlue), 0.5f);
    }
    {
        SCOPED_TRACE("the daily rewards");
        auto shot = Load(File("daily"));
        ASSERT_NE(shot, nullptr);
        counterBar(*shot);
        // Today's card, claimable, and the back button over the tab bar.
        EXPECT_GT(Count(*shot, {kW / 2, kH / 5, kW, kH * 4 / 5}, Near(kAccent)), 1500)
            << "a claim mark";
        EXPECT_GT(Count(*shot, {0, kSafeBottom + 90, kW / 3, kSafeBottom + 160}, TextWhite), 100)
            << "the back button";
    }
    {
        SCOPED_TRACE("settings");
        auto shot = Load(File("settings"));
        ASSERT_NE(shot, nullptr);
        // Sound starts on and vibrations off, as a first launch saves them.
        EXPECT_GT(Count(*shot, kMiddleThird, Near(kBonusGreen, 0.1f)), 3000) << "sound on";
        EXPECT_LT(Count(*shot, kMiddleThird, Near(kBonusGreen, 0.1f)), 9000) << "vibrations off";
        EXPECT_GT(Count(*shot, kUpperHalf, TextWhite), 1500) << "its title and labels";
    }
    {
        SCOPED_TRACE("character creation");
        auto light = Load(File("creation"));
        auto dark = Load(File("creation-dark"));
        ASSERT_TRUE(light && dark);
        ExpectDrawn(*light, 0.3f, 40);
        // The menu is hidden: no tab bar.
        EXPECT_LT(Share(*light, tabBand(0, 2), kHudPanel), 0.05f);
        EXPECT_GT(Count(*light, {0, kSafeBottom, kW, kH / 5}, Near(kAccent)), 8000)
            << "the confirm button";
        // The bowler above the choices, in the player's skin: warm and light, then dark
        // once the darkest skin colour is chosen.
        const Region bowler{kW / 4, kH / 2, kW * 3 / 4, kH * 85 / 100};
        const auto lightSkin = [](Rgb c) {
            return c.r > 0.55f && c.r > c.g + 0.05f && c.g > c.b + 0.02f && c.r - c.b > 0.12f;
        };
        const auto darkSkin = [](Rgb c) {
            return c.r < 0.55f && c.r > 0.12f && c.r > c.g + 0.03f && c.g > c.b + 0.01f;
        };
        const int lightBefore = Count(*light, bowler, lightSkin);
        EXPECT_GT(lightBefore, 400) << "the first skin colour";
        EXPECT_LT(Count(*dark, bowler, lightSkin), lightBefore / 4);
        EXPECT_GT(Count(*dark, bowler, darkSkin), Count(*light, bowler, darkSkin) + 300);
    }
}

// The parts of a picture that match another's within a little light and animation.
float SameAs(const Texture2D& a, const Texture2D& b, Region r) {
    int same = 0, all = 0;
    for (int y = r.y0; y < r.y1; ++y)
        for (int x = r.x0; x < r.x1; ++x, ++all) {
            const Rgb p = At(a, x, y), q = At(b, x, y);
            same += std::fabs(p.r - q.r) < 0.05f && std::fabs(p.g - q.g) < 0.05f &&
                    std::fabs(p.b - q.b) < 0.05f;
        }
    return all > 0 ? static_cast<float>(same) / static_cast<float>(all) : 0.0f;
}

// A reported screen rectangle ("x y width height") as a pixel region.
bool RegionOf(const std::string& text, Region& r) {
    std::istringstream s(text);
    float x = 0, y = 0, w = 0, h = 0;
    if (!(s >> x >> y >> w >> h) || w <= 0 || h <= 0) return false;
    r = {std::max(0, static_cast<int>(x)), std::max(0, static_cast<int>(y)),
         std::min(kW, static_cast<int>(x + w)), std::min(kH, static_cast<int>(y + h))};
    return r.x1 > r.x0 && r.y1 > r.y0;
}

// The debugger's colours, as its templates paint them.
const auto kDebuggerHeader = Near({0.10f, 0.16f, 0.36f, 1}, 0.02f);
const auto kDebuggerBody = Near({0.12f, 0.12f, 0.14f, 1}, 0.02f);
const auto kDebuggerRow = Near({0.20f, 0.21f, 0.25f, 1}, 0.02f);
const auto kDebuggerPopup = Near({0.96f, 0.96f, 0.97f, 1}, 0.02f);

TEST_F(Screenshots, TheDebuggerOpensOverTheGameInADevelopmentBuild) {
    Engine::Testing::XvfbDisplay display(720, 1280);
    if (!display.ready()) GTEST_SKIP() << "no display, and no Xvfb at /usr/bin/Xvfb to start";
    Facts facts;
    std::string why;
    ASSERT_TRUE(RunChild([this](Facts& f) { OpenTheDebugger(f, std::nullopt); }, facts, why))
        << why;
    if (facts.count("skip")) GTEST_SKIP() << facts["skip"];
    KeepCopies();
    EXPECT_EQ(facts.count("fail"), 0u) << facts["fail"];
    EXPECT_EQ(facts["standalone"], "no");
    EXPECT_EQ(facts["menuItems"], "4") << "General, Options and the two test pages";
    EXPECT_EQ(facts["trustedUser"], "1");
    EXPECT_EQ(facts["accessButton"], "1");
    auto shot = Load(File("debugger"));
    ASSERT_NE(shot, nullptr);
    // Mostly the body's flat grey under a few rows.
    ExpectDrawn(*shot, 0.1f, 8);
    Region header{};
    ASSERT_TRUE(RegionOf(facts["header"], header)) << facts["header"];
    EXPECT_EQ(header.y1, kH) << "the header band at the top";
    EXPECT_GT(header.y1 - header.y0, 40);
    EXPECT_GT(Share(*shot, header, kDebuggerHeader), 0.5f) << "the header band";
    EXPECT_GT(Count(*shot, header, TextWhite), 100) << "its title";
    const Region below{0, 0, kW, header.y0};
    EXPECT_LT(Share(*shot, below, kDebuggerHeader), 0.02f);
    // The home menu: one row per page, on the body's dark grey, with their titles.
    EXPECT_GT(Count(*shot, below, kDebuggerRow), 2 * kW * 30) << "the menu's rows";
    EXPECT_GT(Share(*shot, below, kDebuggerBody), 0.4f) << "the body";
    EXPECT_GT(Count(*shot, below, TextWhite), 200) << "the rows' titles";
    // Nothing of the game shows through.
    EXPECT_EQ(Count(*shot, kWhole, Near(kMenuBlue, 0.015f)), 0) << "the menu's blue";
    EXPECT_LT(Count(*shot, below, Near(kAccent)), 50) << "the game's orange";
    EXPECT_LT(Share(*shot, kWhole, Wood), 0.001f);
}

TEST_F(Screenshots, AReleaseBuildOnTheStoresVersionShowsTheRefusalAloneOverTheGame) {
    Engine::Testing::XvfbDisplay display(720, 1280);
    if (!display.ready()) GTEST_SKIP() << "no display, and no Xvfb at /usr/bin/Xvfb to start";
    Facts facts;
    std::string why;
    ASSERT_TRUE(RunChild([this](Facts& f) { OpenTheDebugger(f, 7); }, facts, why)) << why;
    if (facts.count("skip")) GTEST_SKIP() << facts["skip"];
    KeepCopies();
    EXPECT_EQ(facts.count("fail"), 0u) << facts["fail"];
    EXPECT_EQ(facts["standalone"], "yes");
    EXPECT_EQ(facts["popup.title"], "Warning");
    EXPECT_EQ(facts["popup.message"],
              Zantry::Moxel::Debugger::DebuggerConstants::ERROR_MESSAGE_VERSION_OR_ZANTRYORVEL);
    EXPECT_EQ(facts["popup.confirm"], "Close");
    EXPECT_EQ(facts["popup.cancel"], "no");
    EXPECT_EQ(facts["closed.canvas"], "hidden");
    // A refusal marks nobody as trusted.
    EXPECT_EQ(facts["trustedUser"], "0");
    EXPECT_EQ(facts["accessButton"], "0");
    auto game = Load(File("game"));
    auto refusal = Load(File("debugger"));
    auto closed = Load(File("closed"));
    ASSERT_TRUE(game && refusal && closed);
    ExpectDrawn(*refusal, 0.3f, 20);
    Region popup{};
    ASSERT_TRUE(RegionOf(facts["popup"], popup)) << facts["popup"];
    // In the centre, with the game above, below and beside it.
    EXPECT_LT(std::abs((popup.x0 + popup.x1) / 2 - kW / 2), 10);
    EXPECT_LT(std::abs((popup.y0 + popup.y1) / 2 - kH / 2), 20);
    EXPECT_GT(popup.y0, kH / 4);
    EXPECT_LT(popup.y1, kH * 3 / 4);
    EXPECT_GT(Share(*refusal, popup, kDebuggerPopup), 0.5f) << "the panel";
    const Region above{0, popup.y1, kW, kH}, under{0, 0, kW, popup.y0};
    EXPECT_GT(SameAs(*refusal, *game, above), 0.85f) << "the game above the panel";
    EXPECT_GT(SameAs(*refusal, *game, under), 0.85f) << "the game below the panel";
    EXPECT_EQ(Count(*refusal, {0, kH * 9 / 10, kW, kH}, kDebuggerHeader),
              Count(*game, {0, kH * 9 / 10, kW, kH}, kDebuggerHeader))
        << "no header band";
    EXPECT_EQ(Count(*refusal, above, kDebuggerBody), Count(*game, above, kDebuggerBody))
        << "no body";
    // Close leaves the game as it was.
    EXPECT_GT(SameAs(*closed, *game, kWhole), 0.85f);
    EXPECT_LT(Share(*closed, popup, kDebuggerPopup), 0.1f);
}

TEST_F(Screenshots, TheLeagueSelectionTheLadderAndTheMovingBackdropAreDrawn) {
    Engine::Testing::XvfbDisplay display(720, 1280);
    if (!display.ready()) GTEST_SKIP() << "no display, and no Xvfb at /usr/bin/Xvfb to start";
    Facts facts;
    std::string why;
    ASSERT_TRUE(RunChild([this](Facts& f) { Leagues(f); }, facts, why)) << why;
    if (facts.count("skip")) GTEST_SKIP() << facts["skip"];
    KeepCopies();
    EXPECT_EQ(facts.count("fail"), 0u) << facts["fail"];
    {
        SCOPED_TRACE("the backdrop");
        auto a = Load(File("backdrop-a"));
        auto b = Load(File("backdrop-b"));
        ASSERT_TRUE(a && b);
        // The hall between the menu's bands: the road and its cars move under the menu.
        const Region hall{0, kH * 24 / 100, kW, kH * 62 / 100};
        int changed = 0;
        for (int y = hall.y0; y < hall.y1; ++y)
            for (int x = hall.x0; x < hall.x1; ++x) {
                const Rgb p = At(*a, x, y), q = At(*b, x, y);
                if (std::fabs(p.r - q.r) + std::fabs(p.g - q.g) + std::fabs(p.b - q.b) > 0.06f)
                    ++changed;
            }
        EXPECT_GT(changed, 1500) << "the backdrop moves";
        // The road's asphalt under the tint, left of the centre where it runs.
        const auto asphalt = [](Rgb c) {
            return std::fabs(c.r - c.g) < 0.05f && c.b >= c.r && c.b - c.r < 0.12f && c.r > 0.08f &&
                   c.r < 0.35f;
        };
        EXPECT_GT(Count(*a, {0, kH * 24 / 100, kW / 2, kH / 2}, asphalt), 3000) << "the road";
    }
    {
        SCOPED_TRACE("the ladder");
        auto shot = Load(File("ladder"));
        ASSERT_NE(shot, nullptr);
        ExpectDrawn(*shot, 0.3f, 40);
        EXPECT_GT(Count(*shot, kUpperHalf, kHudPanel), 20000) << "the league tabs";
        EXPECT_GT(Count(*shot, kWhole, Near(kBonusGreen, 0.1f)), 2000) << "trophy sliders";
        EXPECT_GT(Count(*shot, kWhole, TextWhite), 3000) << "names and numbers";
        // The league shields: painted pictures.
        EXPECT_GT(DistinctColours(*shot), 60);
    }
    {
        SCOPED_TRACE("the league selection");
        auto shot = Load(File("select"));
        ASSERT_NE(shot, nullptr);
        ExpectDrawn(*shot, 0.3f, 40);
        std::istringstream in(facts["select.play"]);
        Region play{};
        ASSERT_TRUE(in >> play.x0 >> play.y0 >> play.x1 >> play.y1) << facts["select.play"];
        // The play button of the centred card, in the middle of the screen.
        EXPECT_NEAR((play.x0 + play.x1) / 2, kW / 2, 3);
        EXPECT_GT(play.y0, kH / 6) << "above the tab bar";
        EXPECT_GT(Share(*shot, play, Near(kAccent)), 0.6f) << "the play button";
        // The card's panel fills the middle; the neighbours stay off the screen.
        EXPECT_GT(Share(*shot, {kW / 4, kH / 3, kW * 3 / 4, kH * 2 / 3}, kHudPanel), 0.2f);
        const Region leftEdge{0, kH / 5, 20, kH * 4 / 5},
            rightEdge{kW - 20, kH / 5, kW, kH * 4 / 5};
        EXPECT_LT(Share(*shot, leftEdge, kHudPanel), 0.05f);
        EXPECT_LT(Share(*shot, rightEdge, kHudPanel), 0.05f);
        EXPECT_EQ(Count(*shot, leftEdge, Near(kAccent)), 0);
        EXPECT_GT(Count(*shot, kUpperHalf, TextWhite), 1500) << "its name and rules";
    }
}

}  // namespace

namespace {

// The rating dialog's colours, as the plug-in paints them.
const auto kStarOff = Near({0.80f, 0.80f, 0.84f, 1}, 0.03f);
const auto kStarOn = Near({1.0f, 0.76f, 0.03f, 1}, 0.04f);
const auto kSubmitBlue = Near({0.13f, 0.47f, 0.85f, 1}, 0.04f);
const auto kNotNowGrey = Near({0.55f, 0.55f, 0.58f, 1}, 0.03f);

TEST_F(Screenshots, TheRatingDialogIsDrawnOverTheMenu) {
    Engine::Testing::XvfbDisplay display(720, 1280);
    if (!display.ready()) GTEST_SKIP() << "no display, and no Xvfb at /usr/bin/Xvfb to start";
    Facts facts;
    std::string why;
    ASSERT_TRUE(RunChild([this](Facts& f) { ShowTheRatingDialog(f); }, facts, why)) << why;
    if (facts.count("skip")) GTEST_SKIP() << facts["skip"];
    KeepCopies();
    EXPECT_EQ(facts.count("fail"), 0u) << facts["fail"];
    auto menu = Load(File("menu-under-rater"));
    auto shot = Load(File("rater"));
    auto four = Load(File("rater-four"));
    ASSERT_TRUE(menu && shot && four);

    Region panel{};
    ASSERT_TRUE(RegionOf(facts["panel"], panel)) << facts["panel"];
    EXPECT_LT(std::abs((panel.x0 + panel.x1) / 2 - kW / 2), 10) << "centred";
    EXPECT_GT(Share(*shot, panel, Near({1, 1, 1, 1}, 0.02f)), 0.4f) << "the white panel";
    // The menu, dimmed, around it.
    const Region above{0, panel.y1, kW, kH};
    EXPECT_LT(SameAs(*shot, *menu, above), 0.3f) << "dimmed";
    EXPECT_GT(DistinctColours(*shot), 20) << "the menu shows through";

    // Each star's box holds a five-pointed star, about a third of it, on the white panel: a
    // plain square would fill it.
    const auto isStar = [&](const Texture2D& image, const Region& box, auto colour) {
        const float share = Share(image, box, colour);
        const Region corner{box.x0, box.y0, box.x0 + (box.x1 - box.x0) / 6,
                            box.y0 + (box.y1 - box.y0) / 6};
        return share > 0.2f && share < 0.5f &&
               Share(image, corner, Near({1, 1, 1, 1}, 0.02f)) > 0.9f;
    };
    for (int i = 1; i <= 5; ++i) {
        Region star{};
        ASSERT_TRUE(RegionOf(facts["star" + std::to_string(i)], star)) << i;
        EXPECT_TRUE(isStar(*shot, star, kStarOff)) << "star " << i << " unlit";
        if (i <= 4)
            EXPECT_TRUE(isStar(*four, star, kStarOn)) << "star " << i << " lit";
        else
            EXPECT_TRUE(isStar(*four, star, kStarOff)) << "the fifth stays unlit";
    }
    Region submit{}, notNow{};
    ASSERT_TRUE(RegionOf(facts["submit"], submit)) << facts["submit"];
    ASSERT_TRUE(RegionOf(facts["notNow"], notNow)) << facts["notNow"];
    EXPECT_GT(Share(*shot, submit, kSubmitBlue), 0.5f) << "Submit";
    EXPECT_GT(Count(*shot, submit, TextWhite), 100) << "its label";
    EXPECT_GT(Share(*shot, notNow, kNotNowGrey), 0.5f) << "Not Now";
    EXPECT_GT(Count(*shot, notNow, TextWhite), 100) << "its label";
    EXPECT_LT(notNow.x1, submit.x0) << "Not Now left of Submit";
}

TEST_F(Screenshots, TheSideModesButtonsPopupHudAndEndScreenAreDrawn) {
    Engine::Testing::XvfbDisplay display(720, 1280);
    if (!display.ready()) GTEST_SKIP() << "no display, and no Xvfb at /usr/bin/Xvfb to start";
    Facts facts;
    std::string why;
    ASSERT_TRUE(RunChild([this](Facts& f) { SideModes(f); }, facts, why)) << why;
    if (facts.count("skip")) GTEST_SKIP() << facts["skip"];
    KeepCopies();
    EXPECT_EQ(facts.count("fail"), 0u) << facts["fail"];
    auto region = [&facts](const std::string& key) {
        Region r{};
        std::istringstream in(facts[key]);
        in >> r.x0 >> r.y0 >> r.x1 >> r.y1;
        return r;
    };
    auto menu = Load(File("modes-menu"));
    ASSERT_TRUE(menu);
    // Each button in its own colour: orange for 100 pins, purple for pin survival.
    EXPECT_GT(Share(*menu, region("modes.hundred"), Near({0.95f, 0.55f, 0.12f, 1}, 0.08f)), 0.3f);
    EXPECT_GT(Share(*menu, region("modes.survival"), Near({0.55f, 0.25f, 0.85f, 1}, 0.08f)), 0.3f);
    auto popup = Load(File("modes-popup"));
    ASSERT_TRUE(popup);
    const Region middle{kW / 4, kH * 2 / 5, kW * 3 / 4, kH * 3 / 5};
    EXPECT_GT(Share(*popup, middle, kHudPanel), 0.3f) << "the entry popup's panel";
    auto end = Load(File("modes-end"));
    ASSERT_TRUE(end);
    EXPECT_GT(Share(*end, middle, kHudPanel), 0.2f) << "the end screen's panel";
}

TEST_F(Screenshots, TheInventoryOfAFullSetShowsItsCardsStatsAndBowler) {
    Engine::Testing::XvfbDisplay display(720, 1280);
    if (!display.ready()) GTEST_SKIP() << "no display, and no Xvfb at /usr/bin/Xvfb to start";
    Facts facts;
    std::string why;
    ASSERT_TRUE(RunChild([this](Facts& f) { Outfit(f); }, facts, why)) << why;
    if (facts.count("skip")) GTEST_SKIP() << facts["skip"];
    KeepCopies();
    EXPECT_EQ(facts.count("fail"), 0u) << facts["fail"];
    EXPECT_EQ(facts["outfit.balls"], "6");
    EXPECT_EQ(facts["outfit.gear"], "3");
    auto shot = Load(File("outfit"));
    ASSERT_NE(shot, nullptr);
    ExpectDrawn(*shot, 0.3f, 40);
    // The card grid in the lower band: two rows of three equipped balls, their common frames
    // and round ball art.
    const Region grid{kW / 2 - 265, kH / 2 - 375, kW / 2 + 265, kH / 2 - 95};
    const auto ballArt = Near({0.2f, 0.26f, 0.5f, 1}, 0.04f);
    EXPECT_GT(Count(*shot, grid, Near({0.45f, 0.5f, 0.6f, 1}, 0.04f)), 1500) << "card frames";
    for (int column = 0; column < 3; ++column) {
        const Region cell{grid.x0 + column * 176, grid.y0, grid.x0 + (column + 1) * 176, grid.y1};
        EXPECT_GT(Count(*shot, cell, ballArt), 300) << "the ball cards of column " << column;
    }
    // The stat sliders in the upper band: filled, each up to its share of fifty.
    const Region stats{kW / 2 - 250, kH / 2 + 187, kW / 2 + 250, kH / 2 + 352};
    const int fill = Count(*shot, stats, Near({0.3f, 0.85f, 0.95f, 1}, 0.08f));
    EXPECT_GT(fill, 300) << "slider fills";
    EXPECT_LT(fill, 20000);
    EXPECT_GT(Count(*shot, stats, TextWhite), 300) << "stat names and values";
    // The bowler between the two bands, over the menu's blue.
    const Region hall{kW / 4, kH / 2 - 80, kW * 3 / 4, kH / 2 + 180};
    EXPECT_LT(Share(*shot, hall, Near(kMenuBlue, 0.03f)), 0.5f) << "the bowler shows through";
    EXPECT_GT(DistinctColours(*shot), 60);
}

}  // namespace

namespace {

// The access button and the performance overlay over the menu, across two starts in one
// data folder: the first opens the debugger and switches the overlay on, the second shows
// both at once; then a drag onto the hide zone and a tap on the bubble.
class AccessButtonShots : public Screenshots {
protected:
    void StartGame(Facts& facts) {
        auto gl = OpenWindow(facts);
        if (!gl) return;
        Engine::Render::SetBackend(std::move(gl));
        Zantry::Moxel::Core::Utils::DevelopmentBuild::Internal::Pin(true);
        LoadTheMenuWithTheDebugger();
        // The host's start-up hands the overlay template over once the privacy core is up,
        // which the held start-up services never report.
        if (auto* host = Engine::FindFirstObjectByType<Zantry::Moxel::ZantryMoxelBehaviour>())
            host->InitPerformanceDisplay();
        world.Advance(1.5f);
    }
    Engine::GameObject* Bubble() {
        auto* b = Engine::FindFirstObjectByType<Zantry::Moxel::Tools::AccessButton::BubbleButton>();
        return b ? b->gameObject() : nullptr;
    }

    void FirstStart(Facts& facts) {
        StartGame(facts);
        if (facts.count("skip")) return;
        facts["before.button"] = Bubble() ? "yes" : "no";
        auto* host = Engine::FindFirstObjectByType<Zantry::Moxel::ZantryMoxelBehaviour>();
        if (!host) return Fail(facts, "the scene has no SDK host");
        host->OpenDebugger();
        world.Step(3);
        Zantry::Moxel::Debugger::Debugger::TryClose();
        Zantry::Moxel::Tools::PerformanceDisplay::PerformanceDisplayManager::SetEnabled(true);
        world.Advance(1.0f);
        facts["after.button"] = Bubble() ? "yes" : "no";
        capture(facts, "first-start");
        Engine::PlayerPrefs::Save();
    }

    void NextStart(Facts& facts) {
        StartGame(facts);
        if (facts.count("skip")) return;
        facts["trustedUser"] = std::to_string(Engine::PlayerPrefs::GetInt("trustedUser"));
        world.Advance(1.0f);
        Engine::GameObject* bubble = Bubble();
        if (!bubble) return Fail(facts, "no access button at the next start");
        Rect(facts, "bubble", bubble);
        capture(facts, "next-start");
        // A tap opens the debugger.
        const Engine::Rect at = bubble->GetComponent<Engine::UI::RectTransform>()->ScreenRect();
        const Engine::Vector2 centre{at.x + at.width / 2, at.y + at.height / 2};
        Engine::Input::ScriptedInput::Tap(centre);
        world.Advance(0.5f);
        auto* canvas = Engine::FindFirstObjectByType<Zantry::Moxel::Debugger::DebuggerCanvas>(true);
        facts["tap.opened"] = canvas && canvas->IsOpened() ? "yes" : "no";
        if (canvas)
            Rect(facts, "header", canvas->Header() ? canvas->Header()->gameObject() : nullptr);
        capture(facts, "tapped");
        // The general page before the game reported it is interactable.
        if (canvas) {
            for (const auto& page : canvas->Pages()) {
                auto* general =
                    dynamic_cast<Zantry::Moxel::Debugger::GeneralInfoDebugScreen*>(page.Get());
                if (!general) continue;
                Zantry::Moxel::Debugger::Debugger::Show(general);
                world.Step(2);
                // The page is taller than the screen: the tester folds the first sections.
                for (const auto& w : general->GetAll())
                    if (auto* h =
                            dynamic_cast<Zantry::Moxel::Debugger::DebugHideableSection*>(w.Get());
                        h && h->titleText && h->titleText->text != "Loading Times" &&
                        h->buttonShowHide)
                        h->buttonShowHide->onClick.Invoke();
                world.Step(2);
                for (const auto& w : general->GetAll())
                    if (auto* t = dynamic_cast<Zantry::Moxel::Debugger::DebugTextPair*>(w.Get());
                        t && t->_key && t->_key->text == "Global")
                        Rect(facts, "global", t->gameObject());
                capture(facts, "general");
                Zantry::Moxel::Debugger::Debugger::Previous();
                world.Step();
            }
        }
        Zantry::Moxel::Debugger::Debugger::TryClose();
        world.Advance(0.5f);
        // A drag onto the hide zone throws it away and opens nothing.
        Engine::Input::ScriptedInput::Swipe(centre, {kW / 2.0f, 40}, 0.5f);
        world.Advance(2.0f);
        facts["drag.opened"] = canvas && canvas->IsOpened() ? "yes" : "no";
        capture(facts, "hidden");
        for (const auto& e : log->errors) Fail(facts, "logged error: " + e);
    }

    void capture(Facts& facts, const std::string& name) { Capture(facts, name); }
};

const auto kAccessLogo = Near(Content::DebuggerTemplates::kAccessLogo, 0.05f);

TEST_F(AccessButtonShots, TheButtonAndOverlayComeBackAtTheNextStartAndATapOrADragActOnIt) {
    Engine::Testing::XvfbDisplay display(720, 1280);
    if (!display.ready()) GTEST_SKIP() << "no display, and no Xvfb at /usr/bin/Xvfb to start";
    Facts first, next;
    std::string why;
    ASSERT_TRUE(RunChild([this](Facts& f) { FirstStart(f); }, first, why)) << why;
    if (first.count("skip")) GTEST_SKIP() << first["skip"];
    ASSERT_TRUE(RunChild([this](Facts& f) { NextStart(f); }, next, why)) << why;
    KeepCopies();
    EXPECT_EQ(first.count("fail"), 0u) << first["fail"];
    EXPECT_EQ(next.count("fail"), 0u) << next["fail"];
    EXPECT_EQ(first["before.button"], "no") << "a fresh install has no button";
    EXPECT_EQ(first["after.button"], "yes") << "the first open shows it";
    EXPECT_EQ(next["trustedUser"], "1");

    const Region rightEdge{kW * 3 / 4, 0, kW, kH};
    const Region overlay{kW * 62 / 100, kH * 88 / 100, kW * 99 / 100, kH * 99 / 100};
    auto dark = [](Rgb c) { return c.r < 0.12f && c.g < 0.12f && c.b < 0.12f; };
    auto green = [](Rgb c) { return c.g > 0.6f && c.r < 0.5f && c.b < 0.5f; };
    for (const char* name : {"first-start", "next-start"}) {
        SCOPED_TRACE(name);
        auto shot = Load(File(name));
        ASSERT_NE(shot, nullptr);
        EXPECT_GT(Count(*shot, rightEdge, kAccessLogo), 1500) << "the logo at the right edge";
        EXPECT_EQ(Count(*shot, {0, 0, kW / 4, kH}, kAccessLogo), 0);
        EXPECT_GT(Share(*shot, overlay, dark), 0.3f) << "the overlay's panel";
        EXPECT_GT(Count(*shot, overlay, green), 100) << "its counters";
    }
    EXPECT_EQ(next["tap.opened"], "yes");
    auto tapped = Load(File("tapped"));
    ASSERT_NE(tapped, nullptr);
    EXPECT_GT(Share(*tapped, {90, kH - 78, 330, kH - 2}, kDebuggerHeader), 0.5f)
        << "the header band";
    // The badges of both formats in the top left corner, grey while ads are not started.
    EXPECT_GT(Count(*tapped, {0, kH - 60, 70, kH}, Near({0.5f, 0.5f, 0.5f, 1}, 0.05f)), 200);
    auto general = Load(File("general"));
    ASSERT_NE(general, nullptr);
    Region global{};
    ASSERT_TRUE(RegionOf(next["global"], global)) << next["global"];
    EXPECT_GT(Count(*general, global, Near({0.85f, 0.1f, 0.1f, 1}, 0.12f)), 150)
        << "the Global line in the warning red";
    EXPECT_EQ(next["drag.opened"], "no") << "a drag opens nothing";
    auto hidden = Load(File("hidden"));
    ASSERT_NE(hidden, nullptr);
    EXPECT_EQ(Count(*hidden, kWhole, kAccessLogo), 0) << "no button pixels left";
}

}  // namespace

#include "content/debugger/DebuggerLogEventTemplates.h"
#include "engine/input/InputFeed.h"
#include "engine/ui/InputField.h"
#include "sdk/analytics/hub/AnalyticsEventLogger.h"
#include "sdk/debugger/pages/EventConsole.h"
#include "sdk/debugger/pages/LogConsoleDebugScreen.h"
#include "sdk/debugger/pages/LogsTracker.h"

namespace {

// The debugger's log console and event console over the menu, in one development run: two
// issue lines found by a search, then a session of the SDK's events, one marked sent.
class ConsoleShots : public Screenshots {
protected:
    template <class S>
    static S* PageOf(Zantry::Moxel::Debugger::DebuggerCanvas* canvas) {
        for (const auto& page : canvas->Pages())
            if (auto* s = dynamic_cast<S*>(page.Get())) return s;
        return nullptr;
    }

    void ShowBothConsoles(Facts& facts) {
        using namespace Zantry::Moxel::Debugger;
        using Zantry::Moxel::Internal::Analytics::AnalyticsEventLogger;
        auto gl = OpenWindow(facts);
        if (!gl) return;
        Engine::Render::SetBackend(std::move(gl));
        auto fail = [&facts](const std::string& what) { Fail(facts, what); };
        Zantry::Moxel::Core::Utils::DevelopmentBuild::Internal::Pin(true);
        LogsTracker::Internal::Reset();
        LogConsoleDebugScreen::SetSearch("");
        Content::DebuggerLogEventTemplates::Register();
        LoadTheMenuWithTheDebugger();
        world.Advance(1.0f);
        Debugger::TryOpen();
        DebuggerCanvas* canvas = Debugger::GetOrCreateDebugger();
        if (!canvas || !canvas->IsOpened()) return fail("the debugger did not open");

        // The console: an error and a warning that match the search, and lines that do not.
        LogsTracker::Receive("Lane server timeout after 5 s", "at Lane.Connect()",
                             Engine::LogType::Error);
        LogsTracker::Receive("Slow frame: timeout of the shadow pass", "",
                             Engine::LogType::Warning);
        LogsTracker::Receive("Ball texture missing", "", Engine::LogType::Warning);
        LogsTracker::Receive("A plain line", "", Engine::LogType::Log);
        auto* console = PageOf<LogConsoleDebugScreen>(canvas);
        if (!console) return fail("no log console page");
        Debugger::Show(console);
        world.Step(2);
        // The tester taps the search field and types, as the window's keys arrive.
        auto* search = console->searchInputField
                           ? console->searchInputField->GetComponent<Engine::UI::RectTransform>()
                           : nullptr;
        if (!search) return fail("the console has no search field");
        const Engine::Rect at = search->ScreenRect();
        Engine::Input::ScriptedInput::Tap({at.x + at.width / 2, at.y + at.height / 2});
        world.StepUntil([] { return Engine::Input::ScriptedInput::IsIdle(); }, 60);
        world.Step();
        if (!console->searchInputField->isFocused())
            return fail("the tap did not focus the search");
        Engine::Input::InputFeed::Text("TIMEOUT");
        world.Step(2);
        Engine::Input::InputFeed::KeyDown(Engine::Input::Key::Enter);
        world.Step();
        Engine::Input::InputFeed::KeyUp(Engine::Input::Key::Enter);
        world.Step(3);
        facts["log.search"] = console->searchInputField->text();
        Capture(facts, "log-console");
        facts["log.title"] =
            canvas->Header() && canvas->Header()->_title ? canvas->Header()->_title->text : "";
        facts["log.count"] = console->searchCountText ? console->searchCountText->text : "";
        facts["log.items"] = std::to_string(console->Items().size());
        for (const auto& item : console->Items())
            if (item && item->_headerText && item->gameObject()->activeInHierarchy()) {
                const std::string& header = item->_headerText->text;
                const char* key = header.find("Lane server") != std::string::npos  ? "log.error"
                                  : header.find("Slow frame") != std::string::npos ? "log.warning"
                                                                                   : "log.other";
                Rect(facts, key, item->gameObject());
                facts[std::string(key) + ".header"] = header;
            }
        Debugger::Previous();
        world.Step();

        // The event console: the SDK's records of this session, the first one uploaded.
        auto& logger = AnalyticsEventLogger::GetInstance();
        logger.SetAnalyticsEventRecording(true);
        logger.LogEventSentTo3RdParty("ZantryAnalytics", "game_start", "shot-1", {});
        logger.LogEventSentTo3RdParty("ZantryAnalytics", "game_finish", "shot-2", {});
        logger.LogEventSentTo3RdParty("Firebase", "level_start", "other-1", {});
        logger.LogEventsSentSuccessfully({R"({"name":"game_start","id":"shot-1"})"});
        auto* events = PageOf<EventConsoleListScreen>(canvas);
        if (!events) return fail("no event console page");
        Debugger::Show(events);
        world.Step(3);
        Capture(facts, "event-console");
        const auto sessions = events->Sessions();
        facts["event.sessions"] = std::to_string(sessions.size());
        if (!sessions.empty()) {
            facts["event.title"] = sessions[0]->title ? sessions[0]->title->text : "";
            facts["event.sessionId"] = sessions[0]->_sessionId;
            Rect(facts, "event.session", sessions[0]->gameObject());
            facts["event.rows"] = std::to_string(events->Rows(sessions[0]).size());
        }
        if (EventConsoleItem* sent = events->Row("shot-1")) {
            facts["event.sent.mark"] =
                sent->sentStatus && sent->sentStatus->activeSelf() ? "yes" : "no";
            if (sent->sentStatus) Rect(facts, "event.sent", sent->sentStatus.Get());
            Rect(facts, "event.sentRow", sent->gameObject());
            facts["event.sent.name"] = sent->eventNameText ? sent->eventNameText->text : "";
        }
        if (EventConsoleItem* sending = events->Row("shot-2")) {
            facts["event.sending.mark"] =
                sending->sentStatus && sending->sentStatus->activeSelf() ? "yes" : "no";
            Rect(facts, "event.sendingRow", sending->gameObject());
        }
        for (const auto& e : log->errors)
            if (e.find("Lane server timeout") == std::string::npos) fail("logged error: " + e);
    }
};

// The console's type tints and the event row's sent mark, as the templates paint them.
const auto kIssueError = Near({0.85f, 0.15f, 0.15f, 1}, 0.03f);
const auto kIssueWarning = Near({0.95f, 0.75f, 0.10f, 1}, 0.03f);
const auto kSentMark = Near({0.15f, 0.70f, 0.30f, 1}, 0.03f);
const auto kSendingMark = Near({0.95f, 0.60f, 0.10f, 1}, 0.03f);

TEST_F(ConsoleShots, TheLogConsoleShowsTheFoundIssuesInTheirColoursAndTheEventConsoleTheSentMark) {
    Engine::Testing::XvfbDisplay display(720, 1280);
    if (!display.ready()) GTEST_SKIP() << "no display, and no Xvfb at /usr/bin/Xvfb to start";
    Facts facts;
    std::string why;
    ASSERT_TRUE(RunChild([this](Facts& f) { ShowBothConsoles(f); }, facts, why)) << why;
    if (facts.count("skip")) GTEST_SKIP() << facts["skip"];
    KeepCopies();
    EXPECT_EQ(facts.count("fail"), 0u) << facts["fail"];

    {
        SCOPED_TRACE("the log console");
        EXPECT_EQ(facts["log.title"], "Log Console");
        EXPECT_EQ(facts["log.search"], "TIMEOUT") << "typed into the search field";
        EXPECT_EQ(facts["log.count"], "[2 results]");
        EXPECT_EQ(facts.count("log.other"), 0u) << facts["log.other.header"];
        auto shot = Load(File("log-console"));
        ASSERT_NE(shot, nullptr);
        ExpectDrawn(*shot, 0.1f, 8);
        Region error{}, warning{};
        ASSERT_TRUE(RegionOf(facts["log.error"], error)) << facts["log.error"];
        ASSERT_TRUE(RegionOf(facts["log.warning"], warning)) << facts["log.warning"];
        EXPECT_EQ(facts["log.error.header"].rfind("[", 0), 0u) << facts["log.error.header"];
        EXPECT_GT(Share(*shot, error, kIssueError), 0.5f) << "the error line in red";
        EXPECT_LT(Share(*shot, error, kIssueWarning), 0.02f);
        EXPECT_GT(Share(*shot, warning, kIssueWarning), 0.5f) << "the warning line in yellow";
        EXPECT_LT(Share(*shot, warning, kIssueError), 0.02f);
        // The lines' dark text on their tints.
        auto darkText = [](Rgb c) { return c.r < 0.3f && c.g < 0.3f && c.b < 0.3f; };
        EXPECT_GT(Count(*shot, error, darkText), 50);
        EXPECT_GT(Count(*shot, warning, darkText), 50);
        EXPECT_GT(error.y0, warning.y0) << "the error, logged first, above";
    }
    {
        SCOPED_TRACE("the event console");
        EXPECT_EQ(facts["event.sessions"], "1");
        EXPECT_EQ(facts["event.title"], "Session 1: " + facts["event.sessionId"]);
        EXPECT_EQ(facts["event.rows"], "2") << "the SDK's records only";
        EXPECT_EQ(facts["event.sent.mark"], "yes");
        EXPECT_EQ(facts["event.sending.mark"], "no");
        auto shot = Load(File("event-console"));
        ASSERT_NE(shot, nullptr);
        ExpectDrawn(*shot, 0.1f, 8);
        Region session{}, sentRow{}, sendingRow{}, mark{};
        ASSERT_TRUE(RegionOf(facts["event.session"], session)) << facts["event.session"];
        ASSERT_TRUE(RegionOf(facts["event.sentRow"], sentRow)) << facts["event.sentRow"];
        ASSERT_TRUE(RegionOf(facts["event.sendingRow"], sendingRow)) << facts["event.sendingRow"];
        ASSERT_TRUE(RegionOf(facts["event.sent"], mark)) << facts["event.sent"];
        // The session's head band with its title, above its rows.
        const Region head{session.x0, session.y1 - 60, session.x1, session.y1};
        EXPECT_GT(Share(*shot, head, kDebuggerHeader), 0.4f) << "the session's head";
        EXPECT_GT(Count(*shot, head, TextWhite), 80) << "its title";
        EXPECT_GT(Share(*shot, mark, kSentMark), 0.7f) << "the sent mark";
        EXPECT_EQ(Count(*shot, sentRow, kSendingMark), 0);
        EXPECT_GT(Count(*shot, sendingRow, kSendingMark), 100) << "the other still sending";
        EXPECT_EQ(Count(*shot, sendingRow, kSentMark), 0);
        // Newest first: the unsent finish above the sent start.
        EXPECT_GT(sendingRow.y0, sentRow.y0);
        EXPECT_GT(Count(*shot, sentRow, TextWhite), 50) << "the row's name and time";
    }
}

}  // namespace

#include "content/debugger/DebuggerAdsTemplates.h"
#include "sdk/ads/ZantryAds.h"
#include "sdk/ads/config/AdsConfigurationProvider.h"
#include "sdk/ads/config/AdsPrivacyProvider.h"
#include "sdk/ads/config/AdsSettingsProvider.h"
#include "sdk/ads/contract/IAdsFactory.h"
#include "sdk/ads/manager/AdsHooks.h"
#include "sdk/ads/mediation/AdsFactoryRegistry.h"
#include "sdk/ads/testing/ScriptedMediationAdapter.h"
#include "sdk/debugger/pages/AdsDebugScreen.h"
#include "sdk/debugger/pages/AdsFormatDebuggers.h"
#include "sdk/startup/settings/ZantrySettings.h"

namespace {

namespace AdsNs = Zantry::Moxel::Internal::Ads;

// The one mediation of the run: two scripted interstitials the child loads when it wants.
class ScriptedAdsFactory final : public AdsNs::IAdsFactory {
public:
    explicit ScriptedAdsFactory(std::shared_ptr<AdsNs::Testing::ScriptedMediationAdapter> adapter)
        : adapter_(std::move(adapter)) {}
    int32_t Priority() const override { return 100; }
    std::shared_ptr<AdsNs::IMediationAdapter> CreateMediationAdapter(
        std::shared_ptr<AdsNs::IAdsConfigurationProvider>) override {
        return adapter_;
    }
    AdsNs::MediationType GetMediationType() const override { return AdsNs::MediationType::MaxAds; }

private:
    std::shared_ptr<AdsNs::Testing::ScriptedMediationAdapter> adapter_;
};

// The ads page's interstitial section in a window: both adapters loading, then the first one
// loaded while the second still loads.
class AdsPageShots : public Screenshots {
protected:
    void ShowTheInterstitialSection(Facts& facts) {
        using namespace Zantry::Moxel::Debugger;
        auto gl = OpenWindow(facts);
        if (!gl) return;
        Engine::Render::SetBackend(std::move(gl));
        Zantry::Moxel::Core::Utils::DevelopmentBuild::Internal::Pin(true);
        auto adapter = std::make_shared<AdsNs::Testing::ScriptedMediationAdapter>();
        adapter->startsAtOnce = true;
        adapter->secondInterstitial = std::make_shared<AdsNs::Testing::ScriptedInterstitial>();
        AdsNs::AdsFactoryRegistry::Internal::Reset();
        AdsNs::AdsFactoryRegistry::Instance().Register(
            std::make_shared<ScriptedAdsFactory>(adapter));
        AdsNs::RegisterAdsHooks();
        Zantry::Moxel::Debugger::RegisterDebuggerHooks();
        Content::DebuggerTemplates::Register();
        Content::DebuggerAdsTemplates::Register();
        Engine::LoadStages::RunBeforeFirstScene();
        auto settings = std::make_shared<Zantry::Moxel::ZantrySettings>();
        AdsNs::ZantryAds::Initialize(std::make_shared<AdsNs::AdsConfigurationProvider>(
            std::make_shared<AdsNs::AdsSettingsProvider>(settings),
            std::make_shared<AdsNs::AdsPrivacyProvider>(Zantry::Moxel::Privacy::GdprConsent{},
                                                        nullptr),
            nullptr));
        if (!AdsNs::ZantryAds::AdsManager()) return Fail(facts, "no ads manager");
        auto* canvas = Debugger::GetOrCreateDebugger();
        if (!canvas) return Fail(facts, "no debugger canvas");
        canvas->Open();
        AdsDebugScreen* page = nullptr;
        for (const auto& p : canvas->Pages())
            if (auto* ads = dynamic_cast<AdsDebugScreen*>(p.Get())) page = ads;
        if (!page) return Fail(facts, "no ads page");
        Debugger::Show(page);
        world.Step(2);
        // The tester folds the sections above the interstitial.
        for (const auto& w : page->GetAll())
            if (auto* h = dynamic_cast<DebugHideableSection*>(w.Get());
                h && h->titleText && h->titleText->text != "Interstitial" && h->buttonShowHide)
                h->buttonShowHide->onClick.Invoke();
        InterstitialDebugger* section = nullptr;
        for (const auto& s : page->Sections())
            if (auto* fs = dynamic_cast<InterstitialDebugger*>(s.get())) section = fs;
        if (!section || !section->_mainButton || !section->_firstButton || !section->_secondButton)
            return Fail(facts, "the interstitial section lacks its buttons");
        adapter->interstitial->Load();
        adapter->secondInterstitial->Load();
        world.Step(40);  // past the first refresh
        auto rects = [&](const std::string& prefix) {
            Rect(facts, prefix + ".main", section->_mainButton->_button->gameObject());
            Rect(facts, prefix + ".force", section->_mainForceButton->_button->gameObject());
            Rect(facts, prefix + ".first", section->_firstButton->_button->gameObject());
            Rect(facts, prefix + ".second", section->_secondButton->_button->gameObject());
        };
        rects("loading");
        Capture(facts, "ads-loading");
        adapter->interstitial->LoadWith(0.002, "netA");
        world.Step(31);  // the refresh comes within half a second at 60 fps
        rects("loaded");
        Capture(facts, "ads-loaded");
        facts["first.text"] = section->_firstButton->_buttonText->text;
        for (const auto& e : log->errors)
            if (e.find("Ads") != std::string::npos || e.find("Debugger") != std::string::npos)
                Fail(facts, "logged error: " + e);
    }
};

// A disabled button's state colour under the disabled tint, over the page's body.
bool DimRed(Rgb c) {
    return c.r > 0.3f && c.g < 0.15f && c.b < 0.15f;
}
bool DimYellow(Rgb c) {
    return c.r > 0.3f && c.g > 0.3f && c.b < 0.15f;
}
bool FullGreen(Rgb c) {
    return c.g > 0.9f && c.r < 0.1f && c.b < 0.1f;
}

TEST_F(AdsPageShots, TheInterstitialButtonsTurnFromRedToGreenWhenAnAdLoads) {
    Engine::Testing::XvfbDisplay display(720, 1280);
    if (!display.ready()) GTEST_SKIP() << "no display, and no Xvfb at /usr/bin/Xvfb to start";
    Facts facts;
    std::string why;
    ASSERT_TRUE(RunChild([this](Facts& f) { ShowTheInterstitialSection(f); }, facts, why)) << why;
    if (facts.count("skip")) GTEST_SKIP() << facts["skip"];
    KeepCopies();
    EXPECT_EQ(facts.count("fail"), 0u) << facts["fail"];
    auto loading = Load(File("ads-loading"));
    auto loaded = Load(File("ads-loaded"));
    ASSERT_TRUE(loading && loaded);
    auto region = [&facts](const std::string& key) {
        Region r{};
        EXPECT_TRUE(RegionOf(facts[key], r)) << key << ": " << facts[key];
        return r;
    };
    // Nothing loaded: both main buttons red, both adapters' buttons yellow (loading).
    for (const char* b : {"main", "force"}) {
        const Region r = region(std::string("loading.") + b);
        EXPECT_GT(Share(*loading, r, DimRed), 0.5f) << b;
        EXPECT_EQ(Count(*loading, r, FullGreen), 0) << b;
    }
    EXPECT_GT(Share(*loading, region("loading.first"), DimYellow), 0.5f);
    EXPECT_GT(Share(*loading, region("loading.second"), DimYellow), 0.5f);
    // The first loaded: the main buttons and its own green, the second still yellow.
    for (const char* b : {"main", "force", "first"}) {
        const Region r = region(std::string("loaded.") + b);
        EXPECT_GT(Share(*loaded, r, FullGreen), 0.5f) << b;
    }
    EXPECT_GT(Share(*loaded, region("loaded.second"), DimYellow), 0.5f);
    EXPECT_EQ(facts["first.text"], "netA - 0.002");
}

}  // namespace

namespace {

// The remote-configuration diagnostics page while a slow admin answer loads, then after the
// admin service refused it; the admin service is a loopback server of the child.
class RemoteConfigShots : public Screenshots {
protected:
    void ShowThePage(Facts& facts) {
        using namespace Zantry::Moxel::Debugger;
        namespace Admin = Zantry::Moxel::Internal::ZantryOrvel::Admin;
        auto gl = OpenWindow(facts);
        if (!gl) return;
        Engine::Render::SetBackend(std::move(gl));
        Zantry::Moxel::Core::Utils::DevelopmentBuild::Internal::Pin(true);
        Engine::Testing::LoopbackServer admin;
        auto slow = Engine::Testing::LoopbackServer::Reply::Text("{}", 403);
        slow.delay = std::chrono::seconds(60);
        admin.On("*", slow);
        Admin::ZantryOrvelAdminSettings::Override(
            Zantry::Moxel::Internal::ZantryOrvel::ZantryOrvelServerType::tech,
            Admin::ZantryOrvelAdminEndpoint{admin.Url("/"), "shot-key"});
        Content::DebuggerRemoteConfigTemplates::Register();
        LoadTheMenuWithTheDebugger();
        world.Advance(1.0f);
        auto* host = Engine::FindFirstObjectByType<Zantry::Moxel::ZantryMoxelBehaviour>();
        if (!host) return Fail(facts, "the scene has no SDK host");
        host->OpenDebugger();
        world.Step(3);
        auto* canvas = Engine::FindFirstObjectByType<DebuggerCanvas>(true);
        if (!canvas || !canvas->IsOpened()) return Fail(facts, "the debugger never opened");
        ZantryOrvelHomeDebugScreen* home = nullptr;
        for (const auto& page : canvas->Pages())
            if (auto* h = dynamic_cast<ZantryOrvelHomeDebugScreen*>(page.Get())) home = h;
        if (!home) return Fail(facts, "no remote-configuration page");
        Debugger::Show(home);
        world.Step(3);
        if (!home->IsLoading()) return Fail(facts, "the admin answer came before the shot");
        Rect(facts, "strip", home->_loadingRoot.Get());
        Rect(facts, "loading.home", home->_homeRoot->gameObject());
        Capture(facts, "remoteconfig-loading");

        admin.ReleaseAll();
        const bool answered = world.StepUntil(
            [&] {
                Engine::MainThreadContext::Drain();
                return !home->IsLoading();
            },
            60 * 10);
        if (!answered) return Fail(facts, "the refused answer never came");
        world.Step(2);
        Rect(facts, "error", home->_errorDisplay.Get());
        Rect(facts, "error.home", home->_homeRoot->gameObject());
        facts["error.text"] = home->_errorLabel ? home->_errorLabel->text : "";
        int foldouts = 0;
        for (const auto& w : home->GetAll())
            foldouts += dynamic_cast<DebugHideableSection*>(w.Get()) != nullptr;
        facts["error.foldouts"] = std::to_string(foldouts);
        Capture(facts, "remoteconfig-error");
        admin.ReleaseAll();
    }
};

TEST_F(RemoteConfigShots, TheLoadingStripThenTheErrorDisplayWithTheFallbackRows) {
    Engine::Testing::XvfbDisplay display(720, 1280);
    if (!display.ready()) GTEST_SKIP() << "no display, and no Xvfb at /usr/bin/Xvfb to start";
    Facts facts;
    std::string why;
    ASSERT_TRUE(RunChild([this](Facts& f) { ShowThePage(f); }, facts, why)) << why;
    if (facts.count("skip")) GTEST_SKIP() << facts["skip"];
    KeepCopies();
    EXPECT_EQ(facts.count("fail"), 0u) << facts["fail"];
    using T = Content::DebuggerRemoteConfigTemplates;
    const auto strip = Near({T::kStrip[0], T::kStrip[1], T::kStrip[2], 1}, 0.02f);
    const auto error = Near({T::kErrorPanel[0], T::kErrorPanel[1], T::kErrorPanel[2], 1}, 0.02f);
    {
        SCOPED_TRACE("loading");
        auto shot = Load(File("remoteconfig-loading"));
        ASSERT_NE(shot, nullptr);
        Region band{}, home{};
        ASSERT_TRUE(RegionOf(facts["strip"], band)) << facts["strip"];
        ASSERT_TRUE(RegionOf(facts["loading.home"], home)) << facts["loading.home"];
        // 200 of the 1920-high reference: a tenth of the screen, under the header.
        EXPECT_NEAR(band.y1 - band.y0, kH * 200 / 1920, 2);
        EXPECT_GT(Share(*shot, band, strip), 0.6f) << "the strip's colour";
        EXPECT_GT(Count(*shot, band, TextWhite), 100) << "its loading text";
        EXPECT_LE(home.y1, band.y0 + 1) << "the home root moved down below the strip";
        EXPECT_GT(Count(*shot, home, kDebuggerRow), kW * 20) << "the fallback rows";
    }
    {
        SCOPED_TRACE("refused");
        EXPECT_EQ(facts["error.text"], "The admin service answered HTTP 403.");
        EXPECT_EQ(facts["error.foldouts"], "4") << "fallback, configuration, transport, refresh";
        auto shot = Load(File("remoteconfig-error"));
        ASSERT_NE(shot, nullptr);
        Region band{}, home{};
        ASSERT_TRUE(RegionOf(facts["error"], band)) << facts["error"];
        ASSERT_TRUE(RegionOf(facts["error.home"], home)) << facts["error.home"];
        EXPECT_GT(Share(*shot, band, error), 0.5f) << "the error display";
        EXPECT_GT(Count(*shot, band, TextWhite), 100) << "its message and retry button";
        EXPECT_LT(Count(*shot, kWhole, strip), 50) << "the strip is gone";
        EXPECT_GT(Count(*shot, home, kDebuggerRow), kW * 20) << "the fallback rows";
    }
}

}  // namespace

#include "content/debugger/DebuggerPagesTemplates.h"
#include "sdk/analytics/providerpages/ProviderDebugPages.h"
#include "sdk/debugger/pages/EnvironmentDebugScreen.h"
#include "sdk/startup/settings/EnvironmentSettings.h"

namespace {

// The debugger's environment page and the MAX events page, as a tester sees them.
class DebuggerPagesShots : public Screenshots {
protected:
    using EnvironmentPage = Zantry::Moxel::Debugger::EnvironmentDebugScreen;
    using Toggle = Zantry::Moxel::Debugger::DebugToggleButton;

    // In the child: the debugger opened over the menu with these pages registered.
    Zantry::Moxel::Debugger::DebuggerCanvas* OpenWithPages(Facts& facts) {
        using namespace Zantry::Moxel::Debugger;
        auto gl = OpenWindow(facts);
        if (!gl) return nullptr;
        Engine::Render::SetBackend(std::move(gl));
        Zantry::Moxel::Core::Utils::DevelopmentBuild::Internal::Pin(true);
        Content::DebuggerPagesTemplates::Register();
        Zantry::Moxel::Internal::Analytics::RegisterProviderDebugPages();
        LoadTheMenuWithTheDebugger();
        world.Advance(1.0f);
        auto* host = Engine::FindFirstObjectByType<Zantry::Moxel::ZantryMoxelBehaviour>();
        if (!host) {
            Fail(facts, "the scene has no SDK host");
            return nullptr;
        }
        host->OpenDebugger();
        DebuggerCanvas* canvas = nullptr;
        if (!world.StepUntil(
                [&] {
                    canvas = Engine::FindFirstObjectByType<DebuggerCanvas>(true);
                    return canvas && canvas->IsOpened();
                },
                600)) {
            Fail(facts, "the debugger's canvas never showed");
            return nullptr;
        }
        world.Step(2);
        return canvas;
    }

    void EnvironmentAndRestartPopup(Facts& facts) {
        using namespace Zantry::Moxel::Debugger;
        DebuggerCanvas* canvas = OpenWithPages(facts);
        if (!canvas) return;
        // Production chosen, whatever the build's default.
        Zantry::Moxel::EnvironmentSettings::SaveAnalyticsServer(
            Zantry::Moxel::EnvironmentSettings::Server::Tech);
        EnvironmentPage* page = nullptr;
        for (const auto& p : canvas->Pages())
            if (auto* e = dynamic_cast<EnvironmentPage*>(p.Get())) page = e;
        if (!page) return Fail(facts, "no environment page");
        Debugger::Show(page);
        world.Step(3);
        // One toggle on in each group of the page.
        int on = 0, shown = 0;
        for (const auto& w : page->GetAll())
            if (auto* t = dynamic_cast<Toggle*>(w.Get())) {
                on += t->Value();
                shown += t->gameObject()->activeInHierarchy();
            }
        facts["toggles.on"] = std::to_string(on);
        facts["toggles"] = std::to_string(shown);
        Rect(facts, "serverOn",
             page->ServerToggle(0) ? page->ServerToggle(0)->_toggle->gameObject() : nullptr);
        Rect(facts, "serverOff",
             page->ServerToggle(1) ? page->ServerToggle(1)->_toggle->gameObject() : nullptr);
        capture(facts, "environment");
        // The tester taps "Staging" of the analytics group where it is drawn.
        Toggle* staging = page->AnalyticsToggle(1);
        if (!staging) return Fail(facts, "no analytics toggles");
        const Engine::Rect at =
            staging->_toggle->GetComponent<Engine::UI::RectTransform>()->ScreenRect();
        Engine::Input::ScriptedInput::Tap({at.x + at.width / 2, at.y + at.height / 2});
        DebuggerPopupScreen* popup = canvas->_popupScreen.Get();
        if (!world.StepUntil([&] { return popup && popup->gameObject()->activeSelf(); }, 60))
            return Fail(facts, "the tap on Staging showed no popup");
        world.Step(2);
        Rect(facts, "popup", popup->gameObject());
        facts["popup.message"] = popup->message ? popup->message->text : "";
        facts["staging.on"] = staging->Value() ? "yes" : "no";
        capture(facts, "environment-popup");
        for (const auto& e : log->errors) Fail(facts, "logged error: " + e);
    }

    void EventsGainingRows(Facts& facts) {
        using namespace Zantry::Moxel::Debugger;
        using namespace Zantry::Moxel::Internal::Analytics;
        AppLovinEventsDebugStore::IsEnabledOverrideForTests() = [] { return true; };
        AppLovinEventsSources sources;
        sources.readSettings = [] {
            AppLovinEventsSettings s;
            s.debuggerEnabled = true;
            return std::optional<AppLovinEventsSettings>(s);
        };
        AppLovinEventsWrapper::SetSources(sources);
        DebuggerCanvas* canvas = OpenWithPages(facts);
        if (!canvas) return;
        CustomDebuggerScreen* page = nullptr;
        for (const auto& p : canvas->Pages())
            if (auto* c = dynamic_cast<CustomDebuggerScreen*>(p.Get());
                c && c->Page() && c->Page()->GetTitle() == "AppLovin Events")
                page = c;
        if (!page) return Fail(facts, "no AppLovin Events page");
        Debugger::Show(page);
        world.Step(3);
        const auto rows = [page] {
            int n = 0;
            for (const auto& w : page->GetAll())
                n += dynamic_cast<DebugHideableSection*>(w.Get()) != nullptr;
            return std::to_string(n);
        };
        facts["rows.before"] = rows();
        capture(facts, "events-empty");
        AppLovinEventsDebugStore::Record("level_completed", AppLovinEventStatus::Sent,
                                         std::map<std::string, std::string>{{"level", "3"}});
        world.Step(3);
        facts["rows.one"] = rows();
        capture(facts, "events-one");
        AppLovinEventsDebugStore::Record("shop_opened", AppLovinEventStatus::Queued, std::nullopt);
        world.Step(3);
        facts["rows.two"] = rows();
        for (const auto& w : page->GetAll())
            if (auto* h = dynamic_cast<DebugHideableSection*>(w.Get())) {
                Rect(facts, "newest", h->gameObject());
                break;
            }
        capture(facts, "events-two");
        AppLovinEventsDebugStore::IsEnabledOverrideForTests() = nullptr;
        for (const auto& e : log->errors) Fail(facts, "logged error: " + e);
    }

    void capture(Facts& facts, const std::string& name) { Capture(facts, name); }
};

TEST_F(DebuggerPagesShots, TheEnvironmentPageShowsEachChoiceAndTheRestartPopupOverIt) {
    Engine::Testing::XvfbDisplay display(720, 1280);
    if (!display.ready()) GTEST_SKIP() << "no display, and no Xvfb at /usr/bin/Xvfb to start";
    Facts facts;
    std::string why;
    ASSERT_TRUE(RunChild([this](Facts& f) { EnvironmentAndRestartPopup(f); }, facts, why)) << why;
    if (facts.count("skip")) GTEST_SKIP() << facts["skip"];
    KeepCopies();
    EXPECT_EQ(facts.count("fail"), 0u) << facts["fail"];
    EXPECT_EQ(facts["toggles.on"], "5") << "one per group";
    EXPECT_EQ(facts["popup.message"],
              "Your staging server is set to Staging, restart the application to apply the "
              "modifications.");
    EXPECT_EQ(facts["staging.on"], "yes");
    auto page = Load(File("environment"));
    auto popup = Load(File("environment-popup"));
    ASSERT_TRUE(page && popup);
    ExpectDrawn(*page, 0.1f, 8);
    // The page: its section bands and rows under the header, each row with its label.
    const Region body{0, 0, kW, kH - 90};
    EXPECT_GT(Count(*page, body, kDebuggerHeader), 4 * 400 * 30) << "the four section bands";
    EXPECT_GT(Count(*page, body, kDebuggerRow), 10 * 400 * 30) << "the choices' rows";
    EXPECT_GT(Count(*page, body, TextWhite), 1500) << "their labels";
    // The popup over it: a light panel with its dark text, the page still around it.
    Region box{};
    ASSERT_TRUE(RegionOf(facts["popup"], box)) << facts["popup"];
    EXPECT_GT(Share(*popup, box, kDebuggerPopup), 0.6f) << "the popup's panel";
    EXPECT_GT(Count(*popup, box, [](Rgb c) { return c.r < 0.3f && c.g < 0.3f && c.b < 0.3f; }), 300)
        << "its message";
    EXPECT_LT(Share(*page, box, kDebuggerPopup), 0.1f) << "not there before the tap";
    EXPECT_GT(Count(*popup, {0, 0, kW, box.y0}, kDebuggerRow), 400 * 30) << "the page below it";
}

TEST_F(DebuggerPagesShots, TheEventsPageGainsARowForEachForwardedEvent) {
    Engine::Testing::XvfbDisplay display(720, 1280);
    if (!display.ready()) GTEST_SKIP() << "no display, and no Xvfb at /usr/bin/Xvfb to start";
    Facts facts;
    std::string why;
    ASSERT_TRUE(RunChild([this](Facts& f) { EventsGainingRows(f); }, facts, why)) << why;
    if (facts.count("skip")) GTEST_SKIP() << facts["skip"];
    KeepCopies();
    EXPECT_EQ(facts.count("fail"), 0u) << facts["fail"];
    EXPECT_EQ(facts["rows.before"], "0");
    EXPECT_EQ(facts["rows.one"], "1");
    EXPECT_EQ(facts["rows.two"], "2");
    auto empty = Load(File("events-empty"));
    auto one = Load(File("events-one"));
    auto two = Load(File("events-two"));
    ASSERT_TRUE(empty && one && two);
    Region newest{};
    ASSERT_TRUE(RegionOf(facts["newest"], newest)) << facts["newest"];
    // The newest row's band is drawn where the list was empty, and the next event pushes the
    // first one down by a row.
    EXPECT_LT(Share(*empty, newest, kDebuggerHeader), 0.1f) << "no row before an event";
    EXPECT_GT(Share(*one, newest, kDebuggerHeader), 0.5f) << "the first event's row";
    EXPECT_GT(Count(*one, newest, TextWhite), 200) << "its time, status and name";
    const int h = newest.y1 - newest.y0;
    const Region below{newest.x0, newest.y0 - h - 5, newest.x1, newest.y0 - 5};
    EXPECT_LT(Share(*one, below, kDebuggerHeader), 0.1f);
    EXPECT_GT(Share(*two, below, kDebuggerHeader), 0.5f) << "two rows after two events";
}

}  // namespace

namespace {

// ---- the camera's shots of the local lane ----

// The camera's clear colour, which only shows where nothing of the hall is in view.
bool Sky(Rgb c) {
    const Color sky = Engine::Camera().backgroundColor;
    return std::fabs(c.r - sky.r) < 0.03f && std::fabs(c.g - sky.g) < 0.03f &&
           std::fabs(c.b - sky.b) < 0.03f;
}

// Where a world point lands, as "x y depth".
std::string Projected(const Engine::Camera* camera, Vector3 p) {
    return Text(camera->WorldToScreenPoint(p));
}

// The screen box of everything a figure draws in front of the camera, as
// "x0 y0 x1 y1 behind" (behind: how many corners of its meshes' boxes are behind the camera).
std::string ScreenBox(const Engine::Camera* camera, GameObject* figure) {
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    int behind = 0;
    for (auto* filter : figure->GetComponentsInChildren<Engine::MeshFilter>()) {
        if (!filter->gameObject()->activeInHierarchy() || !filter->sharedMesh) continue;
        const Vector3 lo = filter->sharedMesh->boundsMin(), hi = filter->sharedMesh->boundsMax();
        for (int k = 0; k < 8; ++k) {
            const Vector3 local{k & 1 ? hi.x : lo.x, k & 2 ? hi.y : lo.y, k & 4 ? hi.z : lo.z};
            const Vector3 s =
                camera->WorldToScreenPoint(filter->transform()->TransformPoint(local));
            if (s.z <= 0) {
                ++behind;
                continue;
            }
            x0 = std::min(x0, s.x);
            y0 = std::min(y0, s.y);
            x1 = std::max(x1, s.x);
            y1 = std::max(y1, s.y);
        }
    }
    std::ostringstream out;
    out << x0 << " " << y0 << " " << x1 << " " << y1 << " " << behind;
    return out.str();
}

class CameraShots : public Screenshots {
protected:
    // In the child: the first league match, the local ball thrown whenever it waits; the
    // shots of the follow near the pins, the return to the bowler after the lane end, the
    // ball's reset and the travelling while the others finish, each with where the lane,
    // its pins and the bowler were on screen.
    void Watch(Facts& facts) {
        auto gl = OpenWindow(facts);
        if (!gl) return;
        Engine::Render::SetBackend(std::move(gl));
        auto fail = [&facts](const std::string& what) { Fail(facts, what); };
        Engine::PlayerPrefs::SetInt("SavedLevelId", 1);
        Engine::LoadStages::RunBeforeFirstScene();
        Engine::SceneManager::LoadSceneNow(Content::kGameScene);
        world.Step(3);
        FinishSdkInit();
        GameManager* hub = GameManager::Instance();
        RoundManager* round = hub ? hub->roundManager.Get() : nullptr;
        CameraMovement* rig =
            hub ? dynamic_cast<CameraMovement*>(hub->cameraMovement.Get()) : nullptr;
        if (!round || !rig) return fail("the scene has no round or camera rig");
        auto localBall = [round]() -> Ball* {
            return dynamic_cast<Ball*>(round->playerBall.Get());
        };
        ::Lane* lane = nullptr;
        auto camera = [] { return Engine::Camera::main(); };
        auto camPos = [&] { return camera()->transform()->position(); };
        // The lane's own points, in its frame: along its middle, and its floor beside it.
        auto note = [&](const std::string& name) {
            Capture(facts, name);
            const Vector3 at = lane ? lane->transform()->position() : Vector3::zero();
            facts[name + ".camera"] = Text(camPos());
            facts[name + ".forward"] = Text(camera()->transform()->forward());
            const Vector3 fwd = camera()->transform()->forward();
            const Vector3 flat = Vector3{fwd.x, 0, fwd.z}.normalized();
            facts[name + ".horizon"] = Projected(camera(), camPos() + flat * 900);
            if (lane && lane->pinListener) {
                int i = 0;
                for (const auto& pin : lane->pinListener->pins)
                    if (pin && pin->gameObject()->activeInHierarchy())
                        facts[name + ".pin" + std::to_string(i++)] =
                            Projected(camera(), pin->transform()->position() + Vector3{0, 0.8f, 0});
                int near = 0;
                for (const auto& pin : lane->pinListener->pins)
                    if (pin && Vector3::Distance(pin->transform()->position(), camPos()) <
                                   camera()->nearClipPlane + 1.0f)
                        ++near;
                facts[name + ".pinsAtNearPlane"] = std::to_string(near);
            }
            if (Ball* b = localBall())
                if (Engine::Transform* root = b->transform()->parent())
                    if (Engine::Transform* figure = root->Find(Content::Visuals::kFigure))
                        facts[name + ".bowler"] = ScreenBox(camera(), figure->gameObject());
            facts[name + ".lane"] = Text(at);
        };
        if (!world.StepUntil(
                [&] {
                    Ball* b = localBall();
                    return b && b->isInteractable && rig->isFollowing && rig->isIdleFollowing;
                },
                60 * 40))
            return fail("the local ball never came into play");
        for (const auto& driver : round->lanes)
            if (auto* l = dynamic_cast<::Lane*>(driver.Get()); l && l->isPlayerLane) lane = l;
        if (!lane) return fail("no local lane");
        world.Advance(0.5f);
        Ball* ball = localBall();
        Swipe();
        if (!world.StepUntil([&] { return ball->IsThrown(); }, 60))
            return fail("the swipe threw nothing");
        const float laneZ = lane->transform()->position().z;
        if (!world.StepUntil(
                [&] { return ball->transform()->position().z - laneZ > 40 || !rig->isFollowing; },
                60 * 10))
            return fail("the ball never neared the pins");
        note("follow");
        // The lane end's shot, then the move back to the bowler.
        if (!world.StepUntil([&] { return camPos().z - laneZ > 45; }, 60 * 10))
            return fail("the camera never went to the lane end");
        if (!world.StepUntil([&] { return camPos().z - laneZ < 30; }, 60 * 20))
            return fail("the camera never came back");
        note("return");
        if (!world.StepUntil([&] { return rig->isIdleFollowing; }, 60 * 20))
            return fail("the camera never watched the ball again");
        note("reset");
        // The rest of the phase, then the travelling while the others play on.
        const size_t fresh = rig->travellingPresets.size();
        const bool travelling = world.StepUntil(
            [&] {
                Ball* b = localBall();
                if (b && b->isInteractable && Engine::Input::ScriptedInput::IsIdle()) Swipe();
                return !rig->travellingPresetsMemory.empty() &&
                       rig->travellingPresetsMemory.size() < fresh;
            },
            60 * 90);
        if (!travelling) return fail("no travelling after the local phase");
        for (int i = 0; i < 3; ++i) {
            world.Advance(1.0f);
            note("waiting" + std::to_string(i));
        }
        for (const auto& e : log->errors) fail("logged error: " + e);
    }
};

// The pixels of a region below a reported horizon point (or the whole height when the
// horizon is above the screen).
Region BelowHorizon(const std::string& horizon) {
    std::istringstream s(horizon);
    float x = 0, y = 0, depth = 0;
    s >> x >> y >> depth;
    const int top = depth > 0 ? std::clamp(static_cast<int>(y) - 4, 0, kH) : kH;
    return {0, 0, kW, top};
}

TEST_F(CameraShots, EveryShotOfTheLocalLaneKeepsTheLaneFloorAndPinsInView) {
    Engine::Testing::XvfbDisplay display(720, 1280);
    if (!display.ready()) GTEST_SKIP() << "no display, and no Xvfb at /usr/bin/Xvfb to start";
    Facts facts;
    std::string why;
    ASSERT_TRUE(RunChild([this](Facts& f) { Watch(f); }, facts, why)) << why;
    if (facts.count("skip")) GTEST_SKIP() << facts["skip"];
    KeepCopies();
    EXPECT_EQ(facts.count("fail"), 0u) << facts["fail"];
    for (const auto& [k, v] : facts)
        if (k.find(".camera") != std::string::npos || k.find(".bowler") != std::string::npos ||
            k.find(".horizon") != std::string::npos)
            std::cout << "[ note ] " << k << " = " << v << "\n";
    for (const char* name : {"follow", "return", "reset", "waiting0", "waiting1", "waiting2"}) {
        SCOPED_TRACE(name);
        auto shot = Load(File(name));
        ASSERT_NE(shot, nullptr);
        ExpectDrawn(*shot, 0.3f, 40);
        const std::string n = name;
        const Region below = BelowHorizon(facts[n + ".horizon"]);
        EXPECT_LT(Share(*shot, below, Sky), 0.005f) << "the clear colour below the horizon";
        EXPECT_LT(Share(*shot, kWhole, [](Rgb c) { return c.r + c.g + c.b < 0.12f; }), 0.25f)
            << "black";
        if (n.rfind("waiting", 0) != 0) {
            EXPECT_GT(Share(*shot, kLowerHalf, Wood), 0.25f) << "the lane's wood, low";
        }
    }
    for (const char* name : {"follow", "return", "reset"}) {
        SCOPED_TRACE(name);
        const std::string n = name;
        EXPECT_EQ(facts[n + ".pinsAtNearPlane"], "0") << "pins cut by the near plane";
        // The bowler whole in the frame or out of it.
        std::istringstream box(facts[n + ".bowler"]);
        float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        int behind = 0;
        ASSERT_TRUE(box >> x0 >> y0 >> x1 >> y1 >> behind) << facts[n + ".bowler"];
        const bool inside = !behind && x0 >= 0 && y0 >= 0 && x1 <= kW && y1 <= kH;
        // Wholly behind the camera, or what is in front of it off the screen.
        const bool outside = x0 > x1 || x1 < 0 || x0 > kW || y1 < 0 || y0 > kH;
        EXPECT_TRUE(inside || outside) << "the bowler cut by the frame: " << facts[n + ".bowler"];
    }
    {
        SCOPED_TRACE("pins in the follow");
        auto shot = Load(File("follow"));
        ASSERT_NE(shot, nullptr);
        int pins = 0, shown = 0;
        for (int i = 0; facts.count("follow.pin" + std::to_string(i)); ++i) {
            int x = 0, y = 0;
            ++pins;
            if (OnScreen(facts["follow.pin" + std::to_string(i)], x, y) &&
                Count(*shot, Around(x, y, 2), PinWhite) > 0)
                ++shown;
        }
        EXPECT_GE(pins, 7);
        EXPECT_GE(shown, pins - 2) << "pins white where they stand";
    }
}

}  // namespace
