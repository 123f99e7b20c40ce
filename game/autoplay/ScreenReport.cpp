/*
 * Builds a JSON snapshot of what the screen shows: the ball and bowler as projected boxes, the
 * scores, the labels and images of the UI, texts that run into each other, and pictures that are
 * lacking. TakeThrow gathers the match part alone; Take starts from it and adds the UI, the
 * cameras and the tutorial state. Take lists the draw commands by object in drawing order, and an
 * object's index in that list is the order by which Covered tells what lies over what. The opaque
 * shapes must therefore be collected from the whole list before any label or image is judged.
 */
#include "game/autoplay/ScreenReport.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/Font.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TextLines.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/TouchScreenKeyboard.h"
#include "engine/ui/UiTraversal.h"
#include "game/autoplay/ScreenButtons.h"
#include "game/match/ball/Ball.h"
#include "game/match/ball/visuals/Character.h"
#include "game/match/lane/Lane.h"
#include "game/match/round/CameraMovement.h"
#include "game/match/round/Multiplayer.h"
#include "game/match/round/OnlinePlayer.h"
#include "game/match/round/Score.h"
#include "game/match/round/TutorialManager.h"

namespace Autoplay {

using Engine::Rect;
using Engine::Vector3;
using Engine::UI::UiDrawCommand;

namespace {

// Serves as the path of the keyboard's input line, whose commands come without an object.
constexpr const char* kKeyboardLine = "TouchScreenKeyboard/InputLine";

// Also true for the zero-sized rectangle that Intersection gives when two rectangles do not meet.
bool Empty(const Rect& r) {
    return r.width <= 0 || r.height <= 0;
}

nlohmann::json RectJson(const Rect& r) {
    return {r.x, r.y, r.width, r.height};
}

// A glyph of a flow, with what its line needs of its font.
struct Glyph {
    uint32_t cp = 0;
    float advance = 0;
    float ascent = 0;
    float descent = 0;
    float gap = 0;
};

// Gives one entry per code point, scaled from the font's baked size to the run's: baked at 64 and
// drawn at 32, every measure is halved. A newline has no advance but keeps its heights, and a run
// without a positive size gives nothing.
std::vector<Glyph> GlyphsOf(const UiDrawCommand& run) {
    std::vector<Glyph> out;
    if (run.fontSize <= 0) return out;
    const Engine::FontAtlas* font = Engine::FontAtlas::Get(run.bold);
    const float s = font ? run.fontSize / font->bakeSize() : 0;
    for (uint32_t cp : Engine::FontAtlas::DecodeUtf8(run.text)) {
        Glyph g;
        g.cp = cp;
        if (font) {
            g.advance = cp == '\n' ? 0 : font->Find(cp).advance * s;
            g.ascent = font->ascent() * s;
            g.descent = font->descent() * s;
            g.gap = font->lineGap() * s;
        } else {  // no font file: an average glyph
            // At size 20 this makes a glyph 11 wide, or 12 in bold, with 16 above the baseline and
            // 4 below.
            g.advance = cp == '\n' ? 0 : run.fontSize * (run.bold ? 0.6f : 0.55f);
            g.ascent = run.fontSize * 0.8f;
            g.descent = run.fontSize * 0.2f;
        }
        out.push_back(g);
    }
    return out;
}

// The camera named by the rig comes first, then one on the rig's own object. A camera that is
// switched off counts as none, so callers must expect null.
Engine::Camera* MatchCamera() {
    CameraMovement* rig = Engine::FindFirstObjectByType<CameraMovement>();
    if (!rig) return nullptr;
    Engine::Camera* camera = rig->camera.Get();
    if (!camera) camera = rig->GetComponent<Engine::Camera>();
    return camera && camera->isActiveAndEnabled() ? camera : nullptr;
}

// A ball without an online player is passed over, so null is possible even while balls are in the
// scene.
Ball* LocalBall() {
    for (Ball* ball : Engine::FindObjectsByType<Ball>())
        if (ball->onlinePlayer && ball->onlinePlayer->isLocalPlayer) return ball;
    return nullptr;
}

// Falls back to the first listed character when no model is attached; a model that is inactive in
// the hierarchy is reported as no bowler.
Engine::GameObject* BowlerOf(Ball& ball) {
    auto* figure = ball.GetComponent<Character>();
    if (!figure) return nullptr;
    Engine::GameObject* model = figure->attachedCharacter.model.Get();
    if (!model && !figure->characters.empty()) model = figure->characters.front().model.Get();
    return model && model->activeInHierarchy() ? model : nullptr;
}

// The cameras that draw onto the screen and see some mesh of a lane.
std::vector<Engine::Camera*> LaneCameras() {
    // The lane's active renderers are gathered once, then tested against each camera.
    std::vector<Engine::MeshRenderer*> lane;
    for (Lane* l : Engine::FindObjectsByType<Lane>())
        for (Engine::MeshRenderer* r : l->GetComponentsInChildren<Engine::MeshRenderer>())
            if (r->isActiveAndEnabled()) lane.push_back(r);
    std::vector<Engine::Camera*> out;
    for (Engine::Camera* camera : Engine::Camera::allCameras()) {
        // A camera with a target texture draws into that texture and not onto the screen.
        if (!camera->isActiveAndEnabled() || camera->targetTexture) continue;
        const Rect view = camera->pixelRect();
        for (Engine::MeshRenderer* r : lane) {
            if (!camera->cullingMask.Contains(r->gameObject()->layer)) continue;
            auto* filter = r->GetComponent<Engine::MeshFilter>();
            if (!filter || !filter->sharedMesh) continue;
            const ScreenReport::Box box = ScreenReport::Project(
                *camera, r->transform()->localToWorldMatrix(), filter->sharedMesh->boundsMin(),
                filter->sharedMesh->boundsMax());
            // The bounds may project to a place outside the camera's view, so they must share some
            // area with it. One such mesh is enough, and the break keeps a camera from being
            // listed twice.
            if (!box.empty && !Empty(ScreenReport::Intersection(box.rect, view))) {
                out.push_back(camera);
                break;
            }
        }
    }
    return out;
}

nlohmann::json CameraNames(const std::vector<Engine::Camera*>& cameras) {
    // Starting from an array makes an empty list come out as [] and not as null.
    nlohmann::json names = nlohmann::json::array();
    for (Engine::Camera* c : cameras) names.push_back(ScreenButtons::PathOf(c->gameObject()));
    return names;
}

// The match camera's view of the local ball and bowler, and who draws the lane.
// The HUD's total as shown (null while hidden) and the roster's local total.
void AddScores(nlohmann::json& out) {
    // Both totals are set to null first, so the keys are present even when there is no score
    // object or roster.
    out["hudTotal"] = nullptr;
    if (Score* score = Score::Instance())
        if (Engine::UI::Label* total = score->totalScoreText.Get())
            if (total->isActiveAndEnabled()) {
                try {
                    // stoi reads a leading number and ignores what follows, so "120 pts" gives
                    // 120. Text without a number, or with one too large for an int, throws, and
                    // the text itself is stored instead.
                    out["hudTotal"] = std::stoi(total->text);
                } catch (const std::exception&) {
                    out["hudTotal"] = total->text;
                }
            }
    out["standingsTotal"] = nullptr;
    if (Multiplayer* roster = Engine::FindFirstObjectByType<Multiplayer>())
        for (const auto& player : roster->players)
            if (player && player->isLocalPlayer) out["standingsTotal"] = player->score;
}

// Needs no thrown ball: with null it looks for the local player's. The keys "ball" and "bowler"
// are set to null before the early return, while "ballPosition" and "following" appear only when
// there is a match camera and an active ball.
void AddMatchView(nlohmann::json& out, Ball* thrown) {
    Engine::Camera* camera = MatchCamera();
    out["matchCamera"] =
        camera ? nlohmann::json(ScreenButtons::PathOf(camera->gameObject())) : nlohmann::json();
    out["laneCameras"] = CameraNames(LaneCameras());
    out["ball"] = nullptr;
    out["bowler"] = nullptr;
    Ball* ball = thrown ? thrown : LocalBall();
    // Boxes are measured through the match camera, so without it there is nothing to report about
    // the ball, even if other cameras draw the lane.
    if (!camera || !ball || !ball->gameObject()->activeInHierarchy()) return;
    const Rect view = camera->pixelRect();
    out["ball"] =
        ScreenReport::BoxJson(ScreenReport::ProjectObject(*camera, *ball->gameObject()), view);
    const Vector3 at = ball->transform()->position();
    out["ballPosition"] = {at.x, at.y, at.z};
    if (Engine::GameObject* bowler = BowlerOf(*ball))
        out["bowler"] = ScreenReport::BoxJson(ScreenReport::ProjectObject(*camera, *bowler), view);
    if (CameraMovement* rig = Engine::FindFirstObjectByType<CameraMovement>())
        out["following"] = rig->isFollowing;
}

// Small and roughly square: an icon, a portrait, a badge; smaller still it is a stroke of a
// glyph drawn from plain shapes (a camera's lens), not a picture of its own.
bool IconSized(const Rect& r, const Rect& view) {
    // The limits follow the shorter side, so they hold in portrait and landscape: on a 1080 by
    // 1920 view an icon is between 43.2 and 324 on each side. 200 by 120 passes, while 200 by 90
    // is too long for its height.
    const float side = std::min(view.width, view.height);
    const float low = 0.04f * side, high = 0.3f * side;
    return r.width >= low && r.height >= low && r.width <= high && r.height <= high &&
           r.width <= 2 * r.height && r.height <= 2 * r.width;
}

// Leaves a little room below full white and full opacity, so a slightly tinted or fading box still
// counts.
bool IsWhite(const Engine::Color& c) {
    return c.r >= 0.95f && c.g >= 0.95f && c.b >= 0.95f && c.a >= 0.9f;
}

}  // namespace

// Projects the eight corners of a model-space box and takes the smallest screen rectangle around
// those in front of the near plane. When some corners are dropped, `behind` is set and the
// rectangle covers only the rest.
ScreenReport::Box ScreenReport::Project(const Engine::Camera& camera,
                                        const Engine::Matrix4x4& model, Vector3 min, Vector3 max) {
    Box box;
    // Starting from the extremes lets the first usable corner set all four edges.
    float x0 = std::numeric_limits<float>::max(), y0 = x0;
    float x1 = std::numeric_limits<float>::lowest(), y1 = x1;
    for (int i = 0; i < 8; ++i) {
        // The three low bits of i choose min or max per axis: i = 5 is binary 101, which takes
        // max.x, min.y and max.z.
        const Vector3 corner((i & 1) ? max.x : min.x, (i & 2) ? max.y : min.y,
                             (i & 4) ? max.z : min.z);
        const Vector3 s = camera.WorldToScreenPoint(model.MultiplyPoint(corner));
        // Written as a negation so that a depth that is not a number is dropped too; a comparison
        // with <= would let it through.
        if (!(s.z > camera.nearClipPlane) || !std::isfinite(s.x) || !std::isfinite(s.y)) {
            box.behind = true;
            continue;
        }
        box.empty = false;
        x0 = std::min(x0, s.x);
        y0 = std::min(y0, s.y);
        x1 = std::max(x1, s.x);
        y1 = std::max(y1, s.y);
    }
    if (!box.empty) box.rect = Rect(x0, y0, x1 - x0, y1 - y0);
    return box;
}

// An empty box adds no area, as its rectangle would otherwise pull the union towards a meaningless
// place, but its `behind` flag is still carried over.
ScreenReport::Box ScreenReport::Union(const Box& a, const Box& b) {
    if (a.empty) return Box{b.rect, a.behind || b.behind, b.empty};
    if (b.empty) return Box{a.rect, a.behind || b.behind, a.empty};
    const float x0 = std::min(a.rect.x, b.rect.x), y0 = std::min(a.rect.y, b.rect.y);
    const float x1 = std::max(a.rect.xMax(), b.rect.xMax());
    const float y1 = std::max(a.rect.yMax(), b.rect.yMax());
    return Box{Rect(x0, y0, x1 - x0, y1 - y0), a.behind || b.behind, false};
}

// Joins the boxes of the object's own and its children's meshes that this camera draws. An object
// with no such mesh ends up with the box as it was at the start.
ScreenReport::Box ScreenReport::ProjectObject(const Engine::Camera& camera,
                                              const Engine::GameObject& object) {
    Box box;
    for (Engine::MeshRenderer* r : object.GetComponentsInChildren<Engine::MeshRenderer>()) {
        if (!r->isActiveAndEnabled() || !camera.cullingMask.Contains(r->gameObject()->layer))
            continue;
        auto* filter = r->GetComponent<Engine::MeshFilter>();
        // A mesh without triangles draws nothing, so its bounds must not widen the box.
        if (!filter || !filter->sharedMesh || filter->sharedMesh->triangles().empty()) continue;
        box = Union(box, Project(camera, r->transform()->localToWorldMatrix(),
                                 filter->sharedMesh->boundsMin(), filter->sharedMesh->boundsMax()));
    }
    return box;
}

// Touching the edge of the view still counts as inside. A box with corners behind the camera never
// does, since its rectangle leaves those corners out.
bool ScreenReport::Inside(const Box& box, const Rect& view) {
    return !box.empty && !box.behind && box.rect.x >= view.x && box.rect.y >= view.y &&
           box.rect.xMax() <= view.xMax() && box.rect.yMax() <= view.yMax();
}

Rect ScreenReport::Intersection(const Rect& a, const Rect& b) {
    const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
    // Rectangles that only touch give zero size as well, so a shared edge is not an overlap.
    if (x1 <= x0 || y1 <= y0) return Rect(x0, y0, 0, 0);
    return Rect(x0, y0, x1 - x0, y1 - y0);
}

// Works out where the glyphs of a label really lie, which is often much less than its rectangle.
// All runs are joined into one flow, broken into lines at the rectangle's width and aligned by the
// first run's rectangle and alignment. Heights are measured upwards, so the top of the text is the
// larger y. No runs, no glyphs or only lines without width give an empty rectangle.
Rect ScreenReport::TextBox(const std::vector<const UiDrawCommand*>& runs) {
    using Align = UiDrawCommand::TextAlign;
    if (runs.empty()) return {};
    std::vector<Glyph> glyphs;
    for (const UiDrawCommand* run : runs) {
        std::vector<Glyph> g = GlyphsOf(*run);
        glyphs.insert(glyphs.end(), g.begin(), g.end());
    }
    if (glyphs.empty()) return {};
    const UiDrawCommand& first = *runs.front();
    const Rect& r = first.rect;

    struct Line {
        size_t begin, end;
        float width = 0, ascent = 0, descent = 0, gap = 0;
    };
    std::vector<uint32_t> codepoints;
    std::vector<float> advances;
    // The line breaker takes code points and advances as separate lists of equal length; the begin
    // and end it returns are used as indices into `glyphs`.
    for (const Glyph& g : glyphs) {
        codepoints.push_back(g.cp);
        advances.push_back(g.advance);
    }
    std::vector<Line> lines;
    for (const Engine::TextLine& t : Engine::BreakTextLines(codepoints, advances, r.width))
        lines.push_back({t.begin, t.end, t.width});
    float block = 0;
    // Each line is as tall as the largest glyph in it, so runs of different sizes can share a
    // line. Without the special case, a blank line would have no height and the text would be
    // measured too short.
    for (Line& l : lines) {
        for (size_t k = l.begin; k < l.end; ++k) {
            l.ascent = std::max(l.ascent, glyphs[k].ascent);
            l.descent = std::max(l.descent, glyphs[k].descent);
            l.gap = std::max(l.gap, glyphs[k].gap);
        }
        if (l.begin == l.end) {  // an empty line keeps the first glyph's size
            l.ascent = glyphs.front().ascent;
            l.descent = glyphs.front().descent;
            l.gap = glyphs.front().gap;
        }
        block += l.ascent + l.descent + l.gap;
    }
    float top;
    switch (first.align) {
        case Align::UpperLeft:
        case Align::UpperCenter:
        case Align::UpperRight:
            top = r.yMax();
            break;
        case Align::LowerLeft:
        case Align::LowerCenter:
        case Align::LowerRight:
            top = r.y + block;
            break;
        default:
            // Middle alignment puts half the block on each side of the centre: a block of 20 in a
            // rectangle from 100 to 140 has its top at 130.
            top = r.y + r.height / 2 + block / 2;
            break;
    }
    // Finds the leftmost and rightmost edges over all lines. A line of width 40, centred in a
    // rectangle at x = 10 that is 100 wide, runs from 40 to 80.
    float x0 = std::numeric_limits<float>::max(), x1 = std::numeric_limits<float>::lowest();
    for (const Line& l : lines) {
        // A blank line has no ink, and its position must not stretch the box sideways.
        if (l.width <= 0) continue;
        float x;
        switch (first.align) {
            case Align::UpperCenter:
            case Align::MiddleCenter:
            case Align::LowerCenter:
                x = r.x + (r.width - l.width) / 2;
                break;
            case Align::UpperRight:
            case Align::MiddleRight:
            case Align::LowerRight:
                x = r.xMax() - l.width;
                break;
            default:
                x = r.x;
                break;
        }
        x0 = std::min(x0, x);
        x1 = std::max(x1, x + l.width);
    }
    // Catches the case where no line set the edges, and it must come before lines.back(), which
    // needs at least one line.
    if (x1 <= x0) return {};
    // The last line's gap is space below the text, not text.
    const float bottom = top - block + lines.back().gap;
    return Rect(x0, bottom, x1 - x0, top - bottom);
}

// One later-drawn shape must contain the whole rectangle. Two shapes that each hide half of it do
// not count together, and an object is not covered by shapes of its own order.
bool ScreenReport::Covered(const Rect& rect, int order, const std::vector<Cover>& covers) {
    for (const Cover& c : covers)
        if (c.order > order && c.rect.x <= rect.x && c.rect.y <= rect.y &&
            c.rect.xMax() >= rect.xMax() && c.rect.yMax() >= rect.yMax())
            return true;
    return false;
}

// Compares each pair once and returns indices into `texts`, the smaller first.
std::vector<std::pair<size_t, size_t>> ScreenReport::Overlapping(const std::vector<Text>& texts,
                                                                 const std::vector<Cover>& covers,
                                                                 float slack) {
    std::vector<std::pair<size_t, size_t>> out;
    for (size_t i = 0; i < texts.size(); ++i)
        for (size_t j = i + 1; j < texts.size(); ++j) {
            const Rect both = Intersection(texts[i].box, texts[j].box);
            // The shared area must exceed the slack both ways, so texts that merely brush along
            // one edge are let go.
            if (both.width <= slack || both.height <= slack) continue;
            // The lower of the two orders is used because hiding the lower text is enough to end
            // the clash: with texts at 3 and 7, a panel at 5 over the shared area separates them.
            if (Covered(both, std::min(texts[i].order, texts[j].order), covers)) continue;
            out.emplace_back(i, j);
        }
    return out;
}

// An empty box is written as null, so a reader can tell it from a box of zero size at the origin.
nlohmann::json ScreenReport::BoxJson(const Box& box, const Rect& view) {
    return {{"box", box.empty ? nlohmann::json() : RectJson(box.rect)},
            {"behind", box.behind},
            {"inside", Inside(box, view)}};
}

nlohmann::json ScreenReport::TakeThrow(Engine::Component* ball) {
    nlohmann::json out;
    out["frame"] = Engine::Time::frameCount();
    out["view"] = {Engine::Screen::width(), Engine::Screen::height()};
    // A null component, or one that is not a Ball, becomes null here, and AddMatchView then falls
    // back to the local ball.
    AddMatchView(out, dynamic_cast<Ball*>(ball));
    AddScores(out);
    return out;
}

// Runs in a fixed order: collect the commands, derive the covers, judge labels and images, then
// compare the visible texts with each other.
nlohmann::json ScreenReport::Take(const std::string& name, Engine::Component* ball) {
    nlohmann::json out = TakeThrow(ball);
    out["name"] = name;
    const Rect view(0, 0, static_cast<float>(Engine::Screen::width()),
                    static_cast<float>(Engine::Screen::height()));

    // The UI as the canvases draw it, each command with the object it came from.
    struct Drawn {
        const Engine::GameObject* object;
        bool label;
        std::vector<UiDrawCommand> commands;
    };
    std::vector<Drawn> drawn;
    for (const auto& item : Engine::UI::detail::CollectItems()) {
        // An object that adds no commands is left out and takes up no index, so the order numbers
        // stay the positions in `drawn`.
        Drawn d{item.object, dynamic_cast<const Engine::UI::Label*>(item.graphic) != nullptr, {}};
        item.graphic->AppendDrawCommands(d.commands, Engine::UI::detail::ContextFor(item));
        if (!d.commands.empty()) drawn.push_back(std::move(d));
    }
    // The on-screen keyboard's line, over every canvas: its bar and caret, then its text.
    {
        std::vector<UiDrawCommand> line;
        Engine::UI::TouchScreenKeyboard::AppendInputLine(line, view);
        // The shapes go in before the text, which gives the text the higher order; the other way
        // round the keyboard's bar could count as covering its own line.
        Drawn shapes{nullptr, false, {}}, text{nullptr, true, {}};
        for (UiDrawCommand& c : line)
            (c.kind == UiDrawCommand::Kind::Text ? text : shapes).commands.push_back(c);
        if (!shapes.commands.empty()) drawn.push_back(std::move(shapes));
        if (!text.commands.empty()) drawn.push_back(std::move(text));
    }
    // Only shapes sure to fill their rectangle can hide something: nearly full opacity, no
    // rotation and no partial fill. A progress bar at 0.5 is thus no cover, and a clipped shape
    // covers only the part that its clip lets through.
    std::vector<Cover> covers;
    for (size_t i = 0; i < drawn.size(); ++i)
        for (const UiDrawCommand& c : drawn[i].commands)
            if (c.kind != UiDrawCommand::Kind::Text && c.color.a >= 0.99f &&
                c.rotationDegrees == 0 &&
                (c.fill == UiDrawCommand::FillMethod::None || c.fillAmount >= 1))
                covers.push_back(
                    {c.clipped ? Intersection(c.rect, c.clip) : c.rect, static_cast<int>(i)});

    std::vector<Text> texts;
    nlohmann::json labels = nlohmann::json::array(), images = nlohmann::json::array();
    nlohmann::json missing = nlohmann::json::array();
    for (size_t i = 0; i < drawn.size(); ++i) {
        const Drawn& d = drawn[i];
        const std::string path = d.object ? ScreenButtons::PathOf(d.object) : kKeyboardLine;
        if (d.label) {
            std::vector<const UiDrawCommand*> runs;
            std::string text;
            // The most opaque run decides whether the label can be seen, so one visible word keeps
            // a label whose other runs are faded out.
            float alpha = 0;
            for (const UiDrawCommand& c : d.commands)
                if (c.kind == UiDrawCommand::Kind::Text) {
                    runs.push_back(&c);
                    text += c.text;
                    alpha = std::max(alpha, c.color.a);
                }
            if (runs.empty() || alpha < 0.05f ||
                text.find_first_not_of(" \n\t") == std::string::npos)
                continue;
            // The measured box is cut to the clip and then to the screen, so text scrolled out of
            // its list or off the screen drops out. "rect" below keeps the uncut layout rectangle
            // for comparison.
            Rect box = TextBox(runs);
            if (runs.front()->clipped) box = Intersection(box, runs.front()->clip);
            box = Intersection(box, view);
            if (Empty(box)) continue;
            const bool hidden = Covered(box, static_cast<int>(i), covers);
            labels.push_back({{"path", path},
                              {"text", text},
                              {"box", RectJson(box)},
                              {"rect", RectJson(runs.front()->rect)},
                              {"hidden", hidden}});
            // A hidden label is still listed with its flag, but it cannot collide with anything,
            // so it is kept out of the overlap test.
            if (!hidden) texts.push_back({path, text, box, static_cast<int>(i)});
            continue;
        }
        // Unlike labels, images that are covered, clipped away or nearly transparent are not
        // listed at all. The cut rectangle serves only for that decision; the full one is
        // reported.
        for (const UiDrawCommand& c : d.commands) {
            if (c.kind == UiDrawCommand::Kind::Text || c.color.a < 0.05f) continue;
            Rect shown = c.clipped ? Intersection(c.rect, c.clip) : c.rect;
            shown = Intersection(shown, view);
            if (Empty(shown) || Covered(shown, static_cast<int>(i), covers)) continue;
            const bool plain = c.kind == UiDrawCommand::Kind::Rect;
            // Only commands other than plain rectangles are looked up, since a plain rectangle has
            // no picture to load.
            const bool picture = !plain && Engine::Texture2D::Load(c.sprite) != nullptr;
            // A picture that is not there is drawn as a plain box of its tint: named and not
            // found, or never named on a white image the size of an icon (a white panel or a
            // text field's box is meant plain).
            const bool field =
                d.object && d.object->GetComponent<Engine::UI::InputField>() != nullptr;
            // The full rectangle is measured here, because a clipped panel could otherwise shrink
            // to the size of an icon.
            const bool lacks =
                plain ? IsWhite(c.color) && IconSized(c.rect, view) && !field : !picture;
            images.push_back({{"path", path},
                              {"sprite", c.sprite},
                              {"picture", picture},
                              {"rect", RectJson(c.rect)},
                              {"missing", lacks}});
            // The sprite name is added when there is one, as in "Home/Badge (star)"; without it
            // the path alone marks a picture that was never named.
            if (lacks) missing.push_back(path + (c.sprite.empty() ? "" : " (" + c.sprite + ")"));
        }
    }
    nlohmann::json overlaps = nlohmann::json::array();
    // The pair holds positions in `texts`, not in `drawn`, so both sides are looked up there.
    for (const auto& [a, b] : Overlapping(texts, covers))
        overlaps.push_back({{"a", texts[a].text},
                            {"b", texts[b].text},
                            {"pathA", texts[a].path},
                            {"pathB", texts[b].path},
                            {"boxA", RectJson(texts[a].box)},
                            {"boxB", RectJson(texts[b].box)}});
    out["labels"] = labels;
    out["images"] = images;
    out["overlaps"] = overlaps;
    out["missingPictures"] = missing;

    // Lists the active cameras, including those that draw into a texture, which "offscreen" marks.
    nlohmann::json cameras = nlohmann::json::array();
    for (Engine::Camera* c : Engine::Camera::allCameras())
        if (c->isActiveAndEnabled())
            cameras.push_back({{"path", ScreenButtons::PathOf(c->gameObject())},
                               {"depth", c->depth},
                               {"mask", c->cullingMask.value},
                               {"offscreen", c->targetTexture != nullptr}});
    out["cameras"] = cameras;

    const TutorialManager* lesson = Engine::FindFirstObjectByType<TutorialManager>();
    // The check for null comes first, so a scene without a tutorial manager gives false.
    out["tutorial"] = lesson && lesson->IsRunning();
    return out;
}

}  // namespace Autoplay
