/*
 * Builds a complete bowler in code: a tree of bone objects, simple meshes hung rigidly on those
 * bones, the clips that pose them and the controller that chooses between clips. BuildBowler
 * creates the bones first because the mesh pieces hold pointers to them, then gathers pieces into
 * one list per dressable part and hands each list to a RigidSkin. Clips are written as whole-body
 * poses at given times, which Clip turns into one curve per animated property. Curves find their
 * joints by path from the hips, where both players sit, so renaming or reparenting a bone means
 * changing the path constants as well.
 */
#include "content/visuals/BowlerModel.h"

#include <memory>
#include <vector>

#include "content/visuals/RigidSkin.h"
#include "engine/core/Engine.h"
#include "engine/render/Animation.h"
#include "engine/render/AnimationClip.h"
#include "engine/render/Animator.h"
#include "engine/render/AnimatorController.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Label.h"
#include "game/match/ball/visuals/Character.h"

namespace Content::Visuals {

using Engine::AnimationClip;
using Engine::AnimationCurve;
using Engine::GameObject;
using Engine::Mesh;
using Engine::Quaternion;
using Engine::Rect;
using Engine::Transform;
using Engine::Vector2;
using Engine::Vector3;

namespace {

// Texture regions: a body texture has the face above, plain skin below; a shirt texture the
// shirt above, the trousers below.
constexpr Rect kWhole{0, 0, 1, 1};
// Rect is x, y, width, height, so this covers v from 0.5 to 1.
constexpr Rect kUpper{0, 0.5f, 1, 0.5f};
// Ends at v 0.45, not 0.5, so a lower piece stays clear of the texels of the upper region when the
// texture is filtered.
constexpr Rect kLower{0, 0, 1, 0.45f};

// The leg bones use up 0.05 + 0.6 + 0.6 = 1.25 of this, which leaves the foot bones 0.05 above the
// feet level. A change to a leg bone's length has to be matched here.
constexpr float kHipsHeight = 1.3f;  // above the feet, standing

// A copy of `base` scaled per axis, with its texture coordinates squeezed into `uv`.
std::shared_ptr<Mesh> Shape(const std::shared_ptr<Mesh>& base, Vector3 scale, Rect uv) {
    // Works on a new mesh, so `base` stays as it was.
    auto mesh = std::make_shared<Mesh>(base->name);
    std::vector<Vector3> vertices, normals;
    for (const Vector3& v : base->vertices()) vertices.push_back(Vector3::Scale(v, scale));
    // Normals divide by the scale where vertices multiply, or the shading of a squashed shape
    // would be wrong. With scale (1, 0.5, 1) the normal (0.71, 0.71, 0) becomes (0.71, 1.41, 0),
    // then (0.45, 0.89, 0) at unit length. No axis of the scale may be 0.
    for (const Vector3& n : base->normals())
        normals.push_back(Vector3{n.x / scale.x, n.y / scale.y, n.z / scale.z}.normalized());
    std::vector<Vector2> coords;
    // For kUpper a v of 0.5 becomes 0.5 + 0.5 * 0.5 = 0.75, the middle of the upper region.
    for (const Vector2& t : base->uv())
        coords.push_back({uv.x + t.x * uv.width, uv.y + t.y * uv.height});
    mesh->SetVertices(std::move(vertices));
    mesh->SetNormals(std::move(normals));
    mesh->SetUV(std::move(coords));
    // The vertices kept their order and number, so the base's indices still fit. A mirrored
    // (negative) scale would turn the faces inside out, since the winding is copied as it is.
    mesh->SetTriangles(base->triangles());
    return mesh;
}

// `squash` multiplies the radius per axis: the torso's 0.5 with (0.82, 0.95, 0.62) gives half
// sizes of 0.41, 0.475 and 0.31.
std::shared_ptr<Mesh> Ball(float radius, Rect uv = kWhole, Vector3 squash = Vector3::one()) {
    return Shape(Mesh::CreateSphere(radius, 16, 10), squash, uv);
}
// The unit scale leaves the capsule's shape alone; Shape is used here just to move the texture
// coordinates into `uv`.
std::shared_ptr<Mesh> Limb(float radius, float length, Rect uv) {
    return Shape(Mesh::CreateCapsule(radius, length, 12, 4), Vector3::one(), uv);
}
std::shared_ptr<Mesh> Block(Vector3 size, Rect uv) {
    return Shape(Mesh::CreateBox(size), Vector3::one(), uv);
}

// The pieces of one dressable part, merged into one mesh.
struct PieceList {
    std::vector<RigidSkin::Piece> pieces;
    // `at` and `euler` are in the bone's own frame, so a piece follows its joint without bending.
    void Add(Transform* bone, std::shared_ptr<Mesh> mesh, Vector3 at, Vector3 euler = {}) {
        pieces.push_back({bone, std::move(mesh), at, Quaternion::Euler(euler)});
    }
};

// Parenting without keeping the world pose makes `at` and `euler` relative to the parent bone.
GameObject* Bone(const char* name, Transform* parent, Vector3 at, Vector3 euler = {}) {
    GameObject* bone = GameObject::Create(name);
    bone->transform()->SetParent(parent, false);
    bone->transform()->SetLocalPosition(at);
    bone->transform()->SetLocalEulerAngles(euler);
    return bone;
}

// Makes a new material per call, so recolouring one part of a figure leaves its other parts, and
// other bowlers, unchanged.
std::shared_ptr<Engine::Material> Dressable(float smoothness = 0.2f) {
    auto material = std::make_shared<Engine::Material>("Standard");
    material->SetColor(Engine::Color::white());
    material->SetFloat("_Smoothness", smoothness);
    return material;
}

// Puts the part directly under the figure, not under a bone; its movement comes from the bones
// named in the pieces. The mesh filter gets no mesh here, the pieces go to RigidSkin instead. The
// list is taken by value, so callers move theirs in and should not use it afterwards.
void Part(const char* name, Transform* figure, PieceList list) {
    GameObject* part = GameObject::Create(name);
    part->transform()->SetParent(figure, false);
    part->AddComponent<Engine::MeshFilter>();
    part->AddComponent<Engine::MeshRenderer>()->SetSharedMaterial(Dressable());
    part->AddComponent<RigidSkin>()->pieces = std::move(list.pieces);
}

// One pose of the skeleton; a clip is a list of timed poses, every value keyed at every time.
struct BodyPose {
    // Relative to the figure's origin, which is at ball height: 1.3 - 0.5 = 0.8.
    float hipsY = kHipsHeight - kFeetBelowOrigin;
    float hipsYaw = 0;
    float spine = 0;  // forward lean
    float head = 0;   // nod
    // For the arms x is the swing about the X axis, negative forward, and y is the spread, which
    // goes to the Z axis and not to Y. Outward is positive on the right and negative on the left,
    // so mirrored poses flip the sign of y.
    Vector2 rArm{0, 15};
    float rFore = -10;
    Vector2 lArm{0, -15};
    float lFore = -10;
    // A negative upper leg lifts the thigh forward; a positive lower leg bends the knee.
    float rUpLeg = 0, rLeg = 0, lUpLeg = 0, lLeg = 0;
};

// These paths start below the hips, so the hips' own name is not in them.
constexpr const char* kSpine = "mixamorig:Spine";
constexpr const char* kChest = "mixamorig:Spine/mixamorig:Spine1/mixamorig:Spine2";
// Names the neck and the middle spine bones although no clip turns them, because a path has to
// list the whole chain.
constexpr const char* kHeadPath =
    "mixamorig:Spine/mixamorig:Spine1/mixamorig:Spine2/mixamorig:Neck/mixamorig:Head";
// The forearm strings below are built from the arm strings at start-up, in order of definition, so
// the arms must stay above them.
const std::string kRightArm = std::string(kChest) + "/mixamorig:RightShoulder/mixamorig:RightArm";
const std::string kLeftArm = std::string(kChest) + "/mixamorig:LeftShoulder/mixamorig:LeftArm";
const std::string kRightFore = kRightArm + "/mixamorig:RightForeArm";
const std::string kLeftFore = kLeftArm + "/mixamorig:LeftForeArm";
constexpr const char* kRightUpLeg = "mixamorig:RightUpLeg";
constexpr const char* kLeftUpLeg = "mixamorig:LeftUpLeg";
constexpr const char* kRightLeg = "mixamorig:RightUpLeg/mixamorig:RightLeg";
constexpr const char* kLeftLeg = "mixamorig:LeftUpLeg/mixamorig:LeftLeg";

// Gives all clips the same set of curves: the hips' height plus three angles for each of eleven
// joints, 34 in all, with one keyframe per pose. Because of this, a joint that a pose leaves at
// its default is still driven back to it when one clip takes over from another.
std::shared_ptr<AnimationClip> Clip(const std::string& name,
                                    const std::vector<std::pair<float, BodyPose>>& keys,
                                    Engine::WrapMode wrap) {
    auto clip = std::make_shared<AnimationClip>(name);
    clip->wrapMode = wrap;
    // `value` picks one number out of a pose; the keys are passed on in the order given, and the
    // clips below list them by rising time.
    const auto curve = [&](const std::string& path, const std::string& property, auto value) {
        std::vector<Engine::Keyframe> frames;
        for (const auto& [time, pose] : keys) frames.push_back({time, value(pose)});
        clip->SetCurve(path, property, AnimationCurve(frames));
    };
    const auto euler = [&](const std::string& path, auto x, auto y, auto z) {
        curve(path, "localEulerAngles.x", x);
        curve(path, "localEulerAngles.y", y);
        curve(path, "localEulerAngles.z", z);
    };
    // Holds the axes a joint does not use at 0.
    const auto zero = [](const BodyPose&) { return 0.0f; };
    // The empty path is the hips themselves. Only y is keyed, so the hips keep the x and z that
    // BuildBowler gave them.
    curve("", "localPosition.y", [](const BodyPose& p) { return p.hipsY; });
    euler(
        "", zero, [](const BodyPose& p) { return p.hipsYaw; }, zero);
    euler(
        kSpine, [](const BodyPose& p) { return p.spine; }, zero, zero);
    euler(
        kHeadPath, [](const BodyPose& p) { return p.head; }, zero, zero);
    euler(
        kRightArm, [](const BodyPose& p) { return p.rArm.x; }, zero,
        [](const BodyPose& p) { return p.rArm.y; });
    euler(
        kLeftArm, [](const BodyPose& p) { return p.lArm.x; }, zero,
        [](const BodyPose& p) { return p.lArm.y; });
    euler(
        kRightFore, [](const BodyPose& p) { return p.rFore; }, zero, zero);
    euler(
        kLeftFore, [](const BodyPose& p) { return p.lFore; }, zero, zero);
    euler(
        kRightUpLeg, [](const BodyPose& p) { return p.rUpLeg; }, zero, zero);
    euler(
        kLeftUpLeg, [](const BodyPose& p) { return p.lUpLeg; }, zero, zero);
    euler(
        kRightLeg, [](const BodyPose& p) { return p.rLeg; }, zero, zero);
    euler(
        kLeftLeg, [](const BodyPose& p) { return p.lLeg; }, zero, zero);
    return clip;
}

// The defaults of BodyPose match the rest angles of the bones in BuildBowler, so a figure with no
// clip playing already stands like this. Change the two together.
BodyPose Stance() {
    return {};
}

// From the stance through the backswing (0.25) and the arm hanging down (0.55) to the
// release in front of the sliding foot (0.8) and the follow-through.
std::shared_ptr<AnimationClip> ThrowClip(const std::string& name) {
    // Each pose below starts as a copy of the one before, so unset fields carry over and height
    // changes add up: the hips go 0.8, 0.75, 0.65, 0.55, then back up to 0.6. Editing an early
    // pose therefore shifts the later ones.
    BodyPose start = Stance();
    start.rArm = {-20, 15};
    start.spine = 5;
    BodyPose back = start;
    back.rArm = {75, 15};
    back.rFore = -5;
    back.spine = 10;
    back.hipsY -= 0.05f;
    back.lArm = {-30, -40};
    back.lUpLeg = -20;
    back.lLeg = 30;
    back.rUpLeg = 10;
    back.rLeg = 15;
    BodyPose down = back;
    down.rArm = {0, 15};
    down.rFore = 0;
    down.spine = 15;
    down.hipsY -= 0.1f;
    down.lArm = {-45, -40};
    down.lUpLeg = -45;
    down.lLeg = 50;
    down.rUpLeg = 25;
    down.rLeg = 30;
    BodyPose release = down;
    release.rArm = {-45, 15};
    release.rFore = -5;
    release.spine = 30;
    release.hipsY -= 0.1f;
    release.lArm = {20, -45};
    release.lUpLeg = -60;
    release.rUpLeg = 35;
    release.rLeg = 40;
    BodyPose follow = release;
    follow.rArm = {-120, 10};
    follow.rFore = -20;
    follow.spine = 20;
    follow.hipsY += 0.05f;
    follow.lArm = {30, -45};
    follow.lUpLeg = -55;
    follow.lLeg = 45;
    follow.rUpLeg = 30;
    // The times 0.25 and 0.8 are also the ends of kThrowTimeRange in the header, so moving these
    // keys means moving that range. ClampForever holds the follow-through at the end instead of
    // snapping back.
    return Clip(name, {{0, start}, {0.25f, back}, {0.55f, down}, {0.8f, release}, {1, follow}},
                Engine::WrapMode::ClampForever);
}

std::shared_ptr<AnimationClip> IdleClip(const std::string& name) {
    BodyPose breathe = Stance();
    breathe.spine = 2;
    breathe.rArm.y = 17;
    breathe.lArm.y = -17;
    // The first and last keys are the same pose, so the loop has no visible seam.
    return Clip(name, {{0, Stance()}, {1, breathe}, {2, Stance()}}, Engine::WrapMode::Loop);
}

std::shared_ptr<AnimationClip> CheerClip() {
    BodyPose up = Stance();
    up.rArm = {-165, 25};
    up.lArm = {-165, -25};
    up.rFore = -5;
    up.lFore = -5;
    BodyPose hop = up;
    // The hips rise 0.2 while the knees bend, which lifts the feet off the floor.
    hop.hipsY += 0.2f;
    hop.rArm = {-160, 55};
    hop.lArm = {-160, -55};
    hop.lUpLeg = -15;
    hop.lLeg = 25;
    hop.rUpLeg = -15;
    hop.rLeg = 25;
    return Clip("Dance1", {{0, up}, {0.25f, hop}, {0.5f, up}}, Engine::WrapMode::Loop);
}

std::shared_ptr<AnimationClip> SpinClip() {
    BodyPose out = Stance();
    out.rArm = {0, 80};
    out.lArm = {0, -80};
    BodyPose half = out;
    half.hipsYaw = 180;
    half.hipsY += 0.15f;
    BodyPose full = out;
    // The yaw is interpolated as a plain number, so 0, 180, 360 gives one full turn in a single
    // direction. The last pose looks the same as the first, which hides the loop's jump from 360
    // to 0.
    full.hipsYaw = 360;
    return Clip("Dance2", {{0, out}, {0.6f, half}, {1.2f, full}}, Engine::WrapMode::Loop);
}

std::shared_ptr<AnimationClip> SulkClip() {
    BodyPose slump = Stance();
    slump.hipsY -= 0.1f;
    slump.spine = 30;
    // Adds to the spine's lean further up the chain, so the face tips down by 30 + 30 = 60
    // degrees.
    slump.head = 30;
    slump.rArm = {5, 5};
    slump.lArm = {5, -5};
    slump.lUpLeg = -10;
    slump.lLeg = 15;
    slump.rUpLeg = -10;
    slump.rLeg = 15;
    BodyPose sway = slump;
    sway.hipsYaw = 8;
    return Clip("Lose", {{0, slump}, {1, sway}, {2, slump}}, Engine::WrapMode::Loop);
}

// Idle and Throw follow one bool, while the dances and Lose can be entered from any state. No
// transition here leads from those three back to Idle.
std::shared_ptr<Engine::AnimatorController> Controller() {
    using Engine::AnimatorConditionMode;
    using Engine::AnimatorControllerParameterType;
    auto controller = std::make_shared<Engine::AnimatorController>("Bowler");
    controller->AddParameter("isThrowing", AnimatorControllerParameterType::Bool);
    controller->AddParameter("isLoser", AnimatorControllerParameterType::Trigger);
    controller->AddParameter("DanceIndex", AnimatorControllerParameterType::Int);
    // The last argument agrees with the clip's wrap mode: true for the looping ones, false for the
    // throw, which must hold its end.
    controller->AddState("Idle", IdleClip("Idle"), true);
    controller->AddState("Throw", ThrowClip("Throw"), false);
    controller->AddState("Dance1", CheerClip(), true);
    controller->AddState("Dance2", SpinClip(), true);
    controller->AddState("Lose", SulkClip(), true);
    // isThrowing has to stay true for the whole throw, since clearing it is what returns the
    // figure to Idle.
    controller->AddTransition("Idle", "Throw").conditions = {
        {AnimatorConditionMode::If, "isThrowing", 0}};
    controller->AddTransition("Throw", "Idle").conditions = {
        {AnimatorConditionMode::IfNot, "isThrowing", 0}};
    // The comparison is exact, so a DanceIndex of 0, or any number but 1 and 2, starts no dance.
    controller->AddAnyStateTransition("Dance1").conditions = {
        {AnimatorConditionMode::Equals, "DanceIndex", 1}};
    controller->AddAnyStateTransition("Dance2").conditions = {
        {AnimatorConditionMode::Equals, "DanceIndex", 2}};
    controller->AddAnyStateTransition("Lose").conditions = {
        {AnimatorConditionMode::If, "isLoser", 0}};
    return controller;
}

}  // namespace

// The result holds plain pointers to objects living under `parent`; it does not keep them alive.
// The label's text is left for the caller to set.
BowlerModel BuildBowler(const std::string& name, Transform* parent) {
    BowlerModel out;
    GameObject* figure = GameObject::Create(name);
    figure->transform()->SetParent(parent, false);
    Transform* f = figure->transform();
    out.figure = figure;

    // The skeleton, standing; the hips are the figure's first child.
    GameObject* hips =
        Bone("mixamorig:Hips", f, {0, kHipsHeight - kFeetBelowOrigin, -kStandBehind});
    Transform* h = hips->transform();
    Transform* spine = Bone("mixamorig:Spine", h, {0, 0.15f, 0})->transform();
    Transform* spine1 = Bone("mixamorig:Spine1", spine, {0, 0.3f, 0})->transform();
    Transform* chest = Bone("mixamorig:Spine2", spine1, {0, 0.3f, 0})->transform();
    Transform* neck = Bone("mixamorig:Neck", chest, {0, 0.3f, 0})->transform();
    Transform* head = Bone("mixamorig:Head", neck, {0, 0.15f, 0})->transform();
    // The figure faces +z, so its left is -x and its right is +x.
    Transform* lShoulder = Bone("mixamorig:LeftShoulder", chest, {-0.42f, 0.22f, 0})->transform();
    Transform* rShoulder = Bone("mixamorig:RightShoulder", chest, {0.42f, 0.22f, 0})->transform();
    Transform* lArm =
        Bone("mixamorig:LeftArm", lShoulder, {-0.08f, 0, 0}, {0, 0, -15})->transform();
    Transform* rArm = Bone("mixamorig:RightArm", rShoulder, {0.08f, 0, 0}, {0, 0, 15})->transform();
    Transform* lFore = Bone("mixamorig:LeftForeArm", lArm, {0, -0.5f, 0}, {-10, 0, 0})->transform();
    Transform* rFore =
        Bone("mixamorig:RightForeArm", rArm, {0, -0.5f, 0}, {-10, 0, 0})->transform();
    Transform* lHand = Bone("mixamorig:LeftHand", lFore, {0, -0.45f, 0})->transform();
    Transform* rHand = Bone("mixamorig:RightHand", rFore, {0, -0.45f, 0})->transform();
    Transform* lUpLeg = Bone("mixamorig:LeftUpLeg", h, {-0.18f, -0.05f, 0})->transform();
    Transform* rUpLeg = Bone("mixamorig:RightUpLeg", h, {0.18f, -0.05f, 0})->transform();
    Transform* lLeg = Bone("mixamorig:LeftLeg", lUpLeg, {0, -0.6f, 0})->transform();
    Transform* rLeg = Bone("mixamorig:RightLeg", rUpLeg, {0, -0.6f, 0})->transform();
    Transform* lFoot = Bone("mixamorig:LeftFoot", lLeg, {0, -0.6f, 0})->transform();
    Transform* rFoot = Bone("mixamorig:RightFoot", rLeg, {0, -0.6f, 0})->transform();
    out.hand = rHand;

    // Skin: head (the face looks down the lane), ears, nose, neck and forearms.
    PieceList body;
    // The one piece of this part that uses the upper region, where the face is; the ears, nose,
    // neck and forearms take plain skin.
    body.Add(head, Ball(0.42f, kUpper), {0, 0.35f, 0});
    body.Add(head, Ball(0.09f, kLower), {-0.42f, 0.33f, 0});
    body.Add(head, Ball(0.09f, kLower), {0.42f, 0.33f, 0});
    body.Add(head, Ball(0.07f, kLower), {0, 0.3f, 0.42f});
    body.Add(neck, Limb(0.12f, 0.35f, kLower), {0, 0.05f, 0});
    // A limb is centred about halfway down its bone and is longer than the gap to the next joint
    // (0.5 against 0.45 here), so neighbouring pieces overlap and a bent joint shows no gap.
    for (Transform* fore : {lFore, rFore}) body.Add(fore, Limb(0.1f, 0.5f, kLower), {0, -0.22f, 0});
    Part(Character::kBody, f, std::move(body));

    PieceList shirt;
    shirt.Add(spine1, Ball(0.5f, kUpper, {0.82f, 0.95f, 0.62f}), {0, 0.22f, 0});
    for (Transform* arm : {lArm, rArm}) shirt.Add(arm, Limb(0.14f, 0.55f, kUpper), {0, -0.22f, 0});
    Part(Character::kShirt, f, std::move(shirt));

    PieceList suit;
    suit.Add(h, Ball(0.4f, kLower, {0.9f, 0.7f, 0.75f}), {0, 0.05f, 0});
    for (Transform* thigh : {lUpLeg, rUpLeg})
        suit.Add(thigh, Limb(0.16f, 0.7f, kLower), {0, -0.3f, 0});
    for (Transform* shin : {lLeg, rLeg}) suit.Add(shin, Limb(0.13f, 0.65f, kLower), {0, -0.3f, 0});
    Part(Character::kBodySuit, f, std::move(suit));

    PieceList shoes;
    for (Transform* foot : {lFoot, rFoot})
        shoes.Add(foot, Block({0.26f, 0.16f, 0.46f}, kWhole), {0, -0.02f, 0.08f});
    Part(Character::kShoes, f, std::move(shoes));

    PieceList hands, gloves, tips;
    for (Transform* hand : {lHand, rHand}) {
        hands.Add(hand, Ball(0.12f, kLower), {0, -0.06f, 0});
        // Larger than the hand's 0.12, so the glove encloses it.
        gloves.Add(hand, Ball(0.14f, kWhole, {1, 1.05f, 1}), {0, -0.05f, 0});
        gloves.Add(hand, Limb(0.12f, 0.12f, kWhole), {0, 0.08f, 0});
        // The tips are centred at -0.2, about where the glove ends (-0.05 - 0.14 * 1.05 = -0.197),
        // so they show below it.
        for (float x : {-0.07f, -0.025f, 0.025f, 0.07f})
            tips.Add(hand, Ball(0.04f, kLower), {x, -0.2f, 0.03f});
    }
    Part(Character::kHands, f, std::move(hands));
    Part(Character::kGloves, f, std::move(gloves));
    Part(Character::kFingerTips, f, std::move(tips));

    PieceList shortHair;
    // Wider than the 0.42 head but shifted back: its front reaches 0.45 * 1.02 - 0.04 = 0.419,
    // just short of the face.
    shortHair.Add(head, Ball(0.45f, kWhole, {1, 0.75f, 1.02f}), {0, 0.48f, -0.04f});
    Part(Character::kMaleHair, f, std::move(shortHair));

    // The long hair sits on the head bone itself, as the game's rig has it.
    GameObject* longHair = GameObject::Create("hair_female_1");
    // Part is not used here because it would parent the hair to the figure. With no offset from
    // the head bone, the pieces below can use the head's coordinates.
    longHair->transform()->SetParent(head, false);
    PieceList hair;
    hair.Add(longHair->transform(), Ball(0.46f, kWhole, {1, 0.8f, 1.03f}), {0, 0.46f, -0.05f});
    hair.Add(longHair->transform(), Limb(0.16f, 0.7f, kWhole), {0, 0.05f, -0.42f}, {15, 0, 0});
    longHair->AddComponent<Engine::MeshFilter>();
    longHair->AddComponent<Engine::MeshRenderer>()->SetSharedMaterial(Dressable());
    longHair->AddComponent<RigidSkin>()->pieces = std::move(hair.pieces);

    // The clip player poses the local player's throw; the animator plays the opponents'
    // throws and the end-of-round moves.
    out.anim = hips->AddComponent<Engine::Animation>();
    out.anim->playAutomatically = false;
    out.anim->AddClip(ThrowClip("ThrowModified"), "ThrowModified");
    out.anim->AddClip(IdleClip("IdleModified"), "IdleModified");
    out.animator = hips->AddComponent<Engine::Animator>();
    out.animator->SetController(Controller());

    GameObject* label = GameObject::Create("NameLabel");
    label->transform()->SetParent(f, false);
    // Hung on the figure, not on a bone, so it neither hops nor spins with the dances. The head's
    // top stands at 2.0 + 0.35 + 0.42 = 2.77, well below it.
    label->transform()->SetLocalPosition({0, 3.4f, -kStandBehind});
    out.nameLabel = label->AddComponent<Engine::UI::Label>();
    out.nameLabel->fontSize = 28;
    out.nameLabel->bold = true;
    return out;
}

}  // namespace Content::Visuals
