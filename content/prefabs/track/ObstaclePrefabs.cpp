/*
 * Dresses track obstacles: DressObstacleItem picks a builder by item type, and the builder adds
 * child models, the game script that gives the obstacle its behaviour and, for all but the
 * spinner, a trigger volume. Sizes come from the item's description, with the object's origin at
 * the middle of its base, so volumes and models are raised by half their height. Models are scaled
 * on child objects while the item's own object is not scaled here, which keeps triggers and other
 * children in plain units. Each item is complete after its own call; no linking pass or order
 * between items is needed here.
 */
#include <algorithm>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <string>

#include "content/level/TrackItemTypes.h"
#include "content/models/ObstacleMaterials.h"
#include "content/models/ObstacleMeshes.h"
#include "content/prefabs/scene/SharedClips.h"
#include "content/prefabs/track/TrackItemPlaceholder.h"
#include "content/prefabs/track/TrackItemPrefabs.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/track/SplineFollower.h"
#include "engine/track/SplineTrack.h"
#include "engine/ui/Slider.h"
#include "game/run/FailTrigger.h"
#include "game/run/action.h"
#include "game/run/fanMove.h"
#include "game/run/glass.h"
#include "game/run/hitEnemy.h"
#include "game/run/jumpObs.h"
#include "game/run/rotate.h"
#include "game/run/threadmill.h"

using engine::GameObject;
using T = TrackItemType;

namespace {

// Pads and belts are flat, but the runner must overlap their volume while walking over them.
constexpr float kFloorTriggerHeight = 1.0f;
// A breakable wall's volume reaches this far in front of its pieces, so the runner bursts the
// wall before its body meets the still-kinematic pieces.
constexpr float kWallReach = 1.0f;
constexpr float kPaneFrameWidth = 0.04f;
constexpr float kWallPieceMass = 0.2f;

// A trigger reports overlaps without blocking, so the runner passes through it. The centre is
// local to the object, and callers choose it to keep the volume's base at y = 0.
engine::BoxCollider* AddTrigger(GameObject& object, const glm::vec3& size, const glm::vec3& centre) {
    auto* trigger = object.AddComponent<engine::BoxCollider>();
    trigger->SetSize(size);
    trigger->SetCenter(centre);
    trigger->SetIsTrigger(true);
    return trigger;
}

// The item's own box as its trigger volume, standing on its base.
engine::BoxCollider* AddItemTrigger(GameObject& object, const TrackItem& item) {
    return AddTrigger(object, item.size, {0.0f, item.size.y * 0.5f, 0.0f});
}

// A flat item's volume: its footprint, tall enough to hold the runner's feet.
engine::BoxCollider* AddFloorTrigger(GameObject& object, const TrackItem& item) {
    // An item 0.1 high gets a volume from y = 0 to 1, while one 2 high keeps its full height.
    const float height = std::max(item.size.y, kFloorTriggerHeight);
    return AddTrigger(object, {item.size.x, height, item.size.z}, {0.0f, height * 0.5f, 0.0f});
}

// Puts the mesh on a child of its own, so position and scale affect the model alone. The renderer
// is returned so that callers can turn the model, hide it or add components to it through its
// object.
engine::MeshRenderer* AddModel(GameObject& parent, const std::string& name, std::shared_ptr<const engine::Mesh> mesh,
                               std::shared_ptr<engine::Material> material, const glm::vec3& localPosition,
                               const glm::vec3& localScale = glm::vec3(1.0f)) {
    GameObject* model = parent.AddChild(name);
    model->transform.SetLocalPosition(localPosition);
    model->transform.SetLocalScale(localScale);
    auto* renderer = model->AddComponent<engine::MeshRenderer>();
    renderer->mesh = std::move(mesh);
    renderer->SetSharedMaterial(std::move(material));
    return renderer;
}

void DressTreadmill(GameObject& object, const TrackItem& item) {
    HideTrackItemPlaceholder(object);
    auto* mill = object.AddComponent<threadmill>();
    mill->scrollSpeed = item.treadmill.scrollSpeed;
    // The belt lies turned a quarter, so its texture's u (the offset's x) runs along the track.
    const float thickness = std::max(item.size.y, 0.05f);
    // Length and width are swapped in the scale because of the quarter turn below: for a belt 3
    // wide and 10 long the local scale is 10 along x and 3 along z, and the turn lays the 10 along
    // the track. Changing the scale or the turn alone would put the belt across the track.
    auto* belt = AddModel(object, "belt", ObstacleMeshes::UnitBox(), ObstacleMaterials::Belt(item.size.z),
                          {0.0f, thickness * 0.5f, 0.0f}, {item.size.z, thickness, item.size.x});
    belt->transform().SetLocalRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0.0f, 1.0f, 0.0f)));
    // The script needs the renderer itself, since the belt is a child and not on the script's
    // object.
    mill->mesh.push_back(belt);
    AddFloorTrigger(object, item);
}

void DressJumpPad(GameObject& object, const TrackItem& item) {
    HideTrackItemPlaceholder(object);
    // Low items are raised to 0.3 before doubling, so a height of 0.1 gives a scale of 0.6 and a
    // height of 0.5 gives 1.0. The arrows use the same scale, which keeps them on the slope.
    const glm::vec3 rampScale{item.size.x, std::max(item.size.y, 0.3f) * 2.0f, item.size.z};
    AddModel(object, "ramp", ObstacleMeshes::Ramp(), ObstacleMaterials::Plain("Ramp"), glm::vec3(0.0f), rampScale);
    // Marked from afar: bright chevrons up the slope and a warm glow on the track round it.
    AddModel(object, "arrows", ObstacleMeshes::RampArrows(), ObstacleMaterials::Glowing("RampArrows"), glm::vec3(0.0f),
             rampScale);
    // Lifted 0.02 so it does not flicker against the ground in the same plane. It is larger than
    // the pad, 3.2 wide for a pad of 2, so that its rim shows round the ramp.
    AddModel(object, "glow", ObstacleMeshes::GroundGlow(), ObstacleMaterials::Glow("PadGlow"), {0.0f, 0.02f, 0.0f},
             {item.size.x * 1.6f, 1.0f, item.size.z * 1.5f});
    // The pad's controller waits switched off; the jump switches it on.
    object.AddComponent<engine::Animator>()->SetEnabled(false);
    // Only the type is set for a big jump; the item's jump values are used by the bounce pad
    // alone.
    object.AddComponent<jumpObs>()->Type = jumpObs::action::BigJump;
    AddFloorTrigger(object, item);
}

void DressBouncePad(GameObject& object, const TrackItem& item) {
    HideTrackItemPlaceholder(object);
    AddModel(object, "spring", ObstacleMeshes::SpringPad(), ObstacleMaterials::Plain("SpringPad"), glm::vec3(0.0f),
             {item.size.x, std::max(item.size.y, 0.3f), item.size.z});
    // As on the jump pad, the animator starts disabled. It sits on the item's object, so it can
    // move the pad as a whole.
    object.AddComponent<engine::Animator>()->SetEnabled(false);
    auto* pad = object.AddComponent<jumpObs>();
    pad->Type = jumpObs::action::Bounce;
    pad->jumpForce = item.jump.jumpForce;
    pad->isStart = item.jump.isStart;
    pad->isEnd = item.jump.isEnd;
    AddFloorTrigger(object, item);
}

// One script serves all the modes, and the mode decides what is visible: smalljump adds a spring,
// pole adds a frame, and ExitPole adds nothing but the trigger. Unlike most builders here, this
// one does not hide the placeholder.
void DressActionBox(GameObject& object, const TrackItem& item) {
    auto* box = object.AddComponent<action>();
    // The cast carries over the bare number, so both enums must list their values in the same
    // order. Reordering one would silently change what boxes do.
    box->mode = static_cast<action::Method>(item.action.mode);
    box->upForce = item.action.upForce;
    box->delay = item.action.delay;
    box->changeFOV = item.action.changeFOV;
    box->maxSpeed = item.action.maxSpeed;
    switch (item.action.mode) {
        case ActionMethod::smalljump: {
            auto* spring =
                AddModel(object, "spring", ObstacleMeshes::SpringPad(), ObstacleMaterials::Plain("SpringPad"),
                         glm::vec3(0.0f), {item.size.x, 0.2f, item.size.z});
            // The animator goes on the spring's own object, so playing it does not move the box or
            // its trigger.
            box->jumpAnim = spring->gameObject().AddComponent<engine::Animator>();
            box->jumpAnim->SetEnabled(false);
            break;
        }
        case ActionMethod::pole:
            AddModel(object, "pole", ObstacleMeshes::PoleFrame(), ObstacleMaterials::Plain("Pole"), glm::vec3(0.0f),
                     {item.size.x + 0.4f, item.size.y + 0.6f, 1.0f});
            // The slider exists only for boxes that change the field of view; for the others
            // fovSlider is not set here.
            if (item.action.changeFOV) {
                // The number the lens follows, starting at the lens' usual field of view.
                auto* fov = object.AddChild("fovSlider")->AddComponent<engine::Slider>();
                // The maximum is set before the value, so that the field of view in degrees fits
                // the range when it is assigned.
                fov->SetMaxValue(180.0f);
                fov->SetValue(engine::Lens{}.fieldOfView);
                box->fovSlider = fov;
            }
            break;
        case ActionMethod::ExitPole:
            break;
    }
    AddItemTrigger(object, item);
}

void DressFan(GameObject& object, const TrackItem& item) {
    HideTrackItemPlaceholder(object);
    auto* fan = object.AddComponent<fanMove>();
    // Another cast by number: fanMove::direction has to keep the same values as FanDirection.
    fan->Move = static_cast<fanMove::direction>(item.fan.Move);
    fan->power = item.fan.power;
    // The model blows along +x; a left fan is turned to face -x.
    auto* model = AddModel(object, "fan", ObstacleMeshes::Fan(), ObstacleMaterials::Plain("Fan"), glm::vec3(0.0f),
                           glm::vec3(item.size.y * 0.5f));
    // Only the model is turned. The script has its direction from Move already, and the trigger
    // stays aligned with the item.
    if (item.fan.Move == FanDirection::left)
        model->transform().SetLocalRotation(glm::angleAxis(glm::radians(180.0f), glm::vec3(0.0f, 1.0f, 0.0f)));
    AddItemTrigger(object, item);
}

void DressGlassWall(GameObject& object, const TrackItem& item) {
    HideTrackItemPlaceholder(object);
    auto* wall = object.AddComponent<glass>();
    GameObject* panes = object.AddChild("glassObj");
    wall->glassObj = panes;
    // At least one pane, which also keeps the division below from dividing by zero.
    const int count = std::max(item.glass.panes, 1);
    const float width = item.size.x / static_cast<float>(count);
    const float height = item.size.y;
    for (int i = 0; i < count; ++i) {
        GameObject* pane = panes->AddChild("pane (" + std::to_string(i) + ")");
        // Panes fill the width from left to right: a wall 3 wide with 3 panes has them at x = -1,
        // 0 and 1. Each pane's origin is at half height, so its models need no further lift.
        pane->transform.SetLocalPosition(
            {-item.size.x * 0.5f + width * (static_cast<float>(i) + 0.5f), height * 0.5f, 0.0f});
        // Child 0 intact, child 1 the frame, child 2 the shattered model (shown once broken).
        AddModel(*pane, "intact", ObstacleMeshes::UnitBox(), ObstacleMaterials::Glass(), glm::vec3(0.0f),
                 {width - kPaneFrameWidth, height, item.size.z * 0.5f});
        // The strip covers the pane's right edge. For a pane 1 wide it spans x 0.48 to 0.52, and
        // the glass, narrowed by the frame's width, ends at 0.48, so the two meet without
        // overlapping.
        AddModel(*pane, "frame", ObstacleMeshes::UnitBox(),
                 ObstacleMaterials::Plain("GlassFrame", {0.5f, 0.5f, 0.55f, 1.0f}), {width * 0.5f, 0.0f, 0.0f},
                 {kPaneFrameWidth, height, item.size.z});
        auto* shards = AddModel(*pane, "shattered", ObstacleMeshes::Shards(), ObstacleMaterials::Plain("Shards"),
                                glm::vec3(0.0f), {width, height, 1.0f});
        // Hidden but already built, so breaking a pane is a matter of switching children. Their
        // order is their index: a new child added before these would shift the numbers.
        shards->gameObject().SetActive(false);
    }
    auto* sound = object.AddComponent<engine::AudioSource>();
    sound->SetClip(SharedClip("glassbreak"));
    wall->glassbreak = sound;
    // One volume covers the whole wall; the panes have no colliders of their own.
    AddItemTrigger(object, item);
}

// The script sits on the item's object, so the platform and anything else parented there turn
// together.
void DressSpinner(GameObject& object, const TrackItem& item) {
    HideTrackItemPlaceholder(object);
    object.AddComponent<rotate>()->rotSpeed = item.spinner.rotSpeed;
    // The platform is a child, so pickups riding the spinner are not scaled with it.
    const float thickness = std::max(item.size.y, 0.05f);
    // The width is used for both x and z, so the disc stays round and size.z has no effect.
    AddModel(object, "platform", ObstacleMeshes::Disc(), ObstacleMaterials::Plain("Spinner"),
             {0.0f, thickness * 0.5f, 0.0f}, {item.size.x, thickness, item.size.x});
}

void DressWalker(GameObject& object, const TrackItem& item) {
    HideTrackItemPlaceholder(object);
    AddModel(object, "body", ObstacleMeshes::Walker(), ObstacleMaterials::Plain("Walker"), glm::vec3(0.0f));
    // Its own straight track, beside it rather than below it (the walker moves, its track not).
    GameObject* container = object.parent() ? object.parent() : &object;
    // The path goes under the walker's parent because its points use item.position, which is in
    // the parent's space. Under the walker itself, the track would be carried along by the object
    // that follows it.
    auto* path = container->AddChild(object.name + " path")->AddComponent<engine::SplineTrack>();
    // Two points joined by a straight line, from the item's position to the given end. The end
    // reuses the starting height, so the walker stays level.
    path->SetPoints({item.position, {item.walker.endX, item.position.y, item.walker.endZ}},
                    engine::SplineTrack::Interpolation::Linear);
    auto* follower = object.AddComponent<engine::SplineFollower>();
    follower->track = path;
    follower->followSpeed = item.walker.followSpeed;
    // Back and forth for the whole run.
    engine::Ref<engine::SplineFollower> self(follower);
    // Each time an end is reached the direction flips, which sends the walker back along the same
    // line. The callback holds a Ref instead of a raw pointer and checks it, so it does nothing
    // once the follower is gone.
    follower->onEndReached = [self] {
        if (engine::SplineFollower* f = self.get())
            f->direction = f->direction == engine::SplineFollower::Direction::Forward
                               ? engine::SplineFollower::Direction::Backward
                               : engine::SplineFollower::Direction::Forward;
    };
    auto* walker = object.AddComponent<hitEnemy>();
    walker->sF = follower;
    walker->anim = object.AddComponent<engine::Animator>();
    walker->anim->SetBool("walking", true);
    // The volume is on the walker's own object, so it travels with the walker.
    AddItemTrigger(object, item);
}

void DressBreakableWall(GameObject& object, const TrackItem& item) {
    HideTrackItemPlaceholder(object);
    // Zero or negative counts become 1, so there is at least one piece and the divisions below are
    // valid.
    const int columns = std::max(item.wall.columns, 1);
    const int rows = std::max(item.wall.rows, 1);
    const glm::vec3 piece{item.size.x / static_cast<float>(columns), item.size.y / static_cast<float>(rows),
                          item.size.z};
    int index = 0;
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            // Pieces are laid out from the left and from the ground up. A wall 3 wide and 2 high
            // with 3 columns and 2 rows has pieces of 1 by 1, centred at x = -1, 0, 1 and y = 0.5,
            // 1.5.
            const glm::vec3 at{-item.size.x * 0.5f + piece.x * (static_cast<float>(column) + 0.5f),
                               piece.y * (static_cast<float>(row) + 0.5f), 0.0f};
            // Neighbours differ in brightness like a chessboard, so single pieces can be told
            // apart.
            const float shade = (row + column) % 2 == 0 ? 1.0f : 0.85f;
            // The 0.98 scale leaves a thin gap between pieces. The collider is sized by this scale
            // as well, so neighbouring pieces do not touch while the wall stands.
            auto* renderer =
                AddModel(object, "piece (" + std::to_string(index++) + ")", ObstacleMeshes::UnitBox(),
                         ObstacleMaterials::Plain("WallPiece", {0.75f * shade, 0.45f * shade, 0.3f * shade, 1.0f}), at,
                         piece * 0.98f);
            GameObject& chunk = renderer->gameObject();
            chunk.AddComponent<engine::BoxCollider>();  // unit box, sized by the piece's scale
            auto* body = chunk.AddComponent<engine::Rigidbody>();
            body->SetMass(kWallPieceMass);
            // Held in place until the runner bursts the wall.
            body->SetIsKinematic(true);
        }
    }
    // The added depth lies wholly on the runner's side. For a wall 0.4 thick the depth is 1.4 and
    // the centre z is -0.5, so the volume runs from -1.2 to 0.2: one unit before the front face,
    // and flush with the back.
    const float depth = item.size.z + kWallReach;
    AddTrigger(object, {item.size.x, item.size.y, depth}, {0.0f, item.size.y * 0.5f, (item.size.z - depth) * 0.5f});
}

}  // namespace

// A new obstacle type needs a case here, or it falls to the default and gets neither script nor
// trigger.
void DressObstacleItem(GameObject& object, const TrackItem& item) {
    switch (item.type) {
        case T::treadmill:
            DressTreadmill(object, item);
            return;
        case T::jumpPad:
            DressJumpPad(object, item);
            return;
        case T::bouncePad:
            DressBouncePad(object, item);
            return;
        case T::actionBox:
            DressActionBox(object, item);
            return;
        case T::fan:
            DressFan(object, item);
            return;
        case T::glassWall:
            DressGlassWall(object, item);
            return;
        case T::failZone:
            // A fail zone is only a script and a volume; no model is added.
            object.AddComponent<FailTrigger>();
            AddItemTrigger(object, item);
            return;
        case T::spinner:
            DressSpinner(object, item);
            return;
        case T::walker:
            DressWalker(object, item);
            return;
        case T::block:
            AddItemTrigger(object, item);
            return;  // the runner's own code reacts to "block"
        case T::breakableWall:
            DressBreakableWall(object, item);
            return;
        default:
            return;  // pickups and the fly level's items are dressed elsewhere
    }
}
