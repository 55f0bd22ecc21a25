/*
 * Assembles the static set of a level in the scene and returns pointers to the parts other code
 * needs. The centre line and pickup containers come first, on every level; a level without a run
 * then gets a patch of ground and returns early. Otherwise the ground, the finish and the items
 * follow, each item being placed and dressed in turn, with the fly items linked last.
 */
#include "content/prefabs/track/TrackPrefab.h"

#include <algorithm>
#include <string>

#include "content/level/LevelGeometry.h"
#include "content/level/TrackItemTypes.h"
#include "content/models/ModelMaterials.h"
#include "content/prefabs/track/FlyPrefabs.h"
#include "content/prefabs/track/TrackItemPlaceholder.h"
#include "content/prefabs/track/TrackItemPrefabs.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/Primitives.h"
#include "engine/physics/BoxCollider.h"

using engine::GameObject;

namespace {

constexpr float kGroundThickness = 0.5f;
constexpr float kPatchLength = 4.0f;  // ground under the runner on levels without a run
constexpr float kFinishTriggerHeight = 3.0f;
constexpr float kFinishTriggerLength = 0.5f;

void AddGroundPiece(GameObject& ground, int index, float width, float startZ, float endZ) {
    const float length = endZ - startZ;
    GameObject* piece = ground.AddChild(index == 0 ? "ground" : "ground (" + std::to_string(index) + ")");
    // Lowering the centre by half the thickness puts the top face at y = 0, the height of the
    // centre line and the finish.
    piece->transform.SetPosition({0.0f, -kGroundThickness * 0.5f, (startZ + endZ) * 0.5f});
    const glm::vec3 size{width, kGroundThickness, length};
    piece->AddComponent<engine::BoxCollider>()->SetSize(size);
    auto* renderer = piece->AddComponent<engine::MeshRenderer>();
    renderer->mesh = std::make_shared<const engine::Mesh>(engine::Primitives::Box(size));
    renderer->SetSharedMaterial(ModelMaterials::TrackFloor(length));
}

// Ground from the start to the track's end, left open over every gap after a jump pad.
void BuildGround(engine::Scene& scene, const LevelDescription& level, float endZ) {
    GameObject* ground = scene.Create("Ground");
    float from = 0.0f;
    int index = 0;
    for (const GroundOpening& opening : GroundOpenings(level)) {
        // Openings at 10 to 14 and 12 to 18 on a track ending at 30 give ground from 0 to 10 and
        // 18 to 30: the second starts inside the first, so no piece is laid between them. This
        // relies on the openings coming in order of startZ. The index advances only when a piece
        // is added, which keeps the names consecutive.
        if (opening.startZ > from) AddGroundPiece(*ground, index++, level.groundWidth, from, opening.startZ);
        // The max keeps a short opening inside a longer one from pulling the start of the next
        // piece back into the gap.
        from = std::max(from, opening.endZ);
    }
    if (endZ > from) AddGroundPiece(*ground, index, level.groundWidth, from, endZ);
}

GameObject* BuildFinish(engine::Scene& scene, const LevelDescription& level) {
    GameObject* finish = scene.Create("Finish");
    finish->tag = "Finish";
    finish->transform.SetPosition({0.0f, 0.0f, level.finishZ});
    auto* trigger = finish->AddComponent<engine::BoxCollider>();
    trigger->SetSize({level.groundWidth, kFinishTriggerHeight, kFinishTriggerLength});
    // Raised by half its height, the trigger spans y = 0 to 3 over the track, and reaches 0.25
    // either side of finishZ.
    trigger->SetCenter({0.0f, kFinishTriggerHeight * 0.5f, 0.0f});
    trigger->SetIsTrigger(true);
    auto* band = finish->AddComponent<engine::MeshRenderer>();
    // The band is centred on y = 0, so half its thickness, 0.01, shows above the ground's top face
    // instead of lying level with it.
    band->mesh = std::make_shared<const engine::Mesh>(engine::Primitives::Box({level.groundWidth, 0.02f, 1.0f}));
    band->SetSharedMaterial(ModelMaterials::FinishBand());
    return finish;
}

engine::SplineTrack* BuildCentreLine(engine::Scene& scene, float startZ, float endZ) {
    auto* track = scene.Create("Track")->AddComponent<engine::SplineTrack>();
    // The end is kept at least one unit past the start, so the two points never coincide. A level
    // without a run passes the same z for both and gets a line one unit long.
    track->SetPoints({{0.0f, 0.0f, startZ}, {0.0f, 0.0f, std::max(endZ, startZ + 1.0f)}},
                     engine::SplineTrack::Interpolation::Linear);
    return track;
}

}  // namespace

TrackRig BuildTrack(engine::Scene& scene, const LevelDescription& level, const LevelLayout& layout,
                    LinkResolver& resolve) {
    TrackRig rig;
    // Without a run the line only holds the idle runner where it stands.
    const float lineStart = layout.hasRun ? 0.0f : layout.runnerStart.z;
    rig.track = BuildCentreLine(scene, lineStart, layout.hasRun ? layout.trackEnd : lineStart);
    rig.burgerParent = scene.Create("BurgerParent");
    rig.cucumberParent = scene.Create("CucumberParent");
    if (!layout.hasRun) {
        GameObject* ground = scene.Create("Ground");
        const float z = layout.runnerStart.z;
        AddGroundPiece(*ground, 0, level.groundWidth, z - kPatchLength * 0.5f, z + kPatchLength * 0.5f);
        return rig;
    }
    BuildGround(scene, level, layout.trackEnd);
    // In every other case rig.finish stays null, so users of the rig must check it.
    if (level.kind() == LevelKind::normal && level.finishZ > 0.0f) rig.finish = BuildFinish(scene, level);

    GameObject* others = scene.Create("TrackItems");
    TrackItemCounter counter;
    for (const TrackItem& item : level.items) {
        GameObject& container = item.type == TrackItemType::burger ? *rig.burgerParent
                                : IsPickup(item.type)              ? *rig.cucumberParent
                                                                   : *others;
        // Each item is dressed before the later ones exist, so dressing cannot look up an item
        // further down the list. Such links have to wait, as the fly items' do until after this
        // loop.
        if (GameObject* placed = BuildTrackItemPlaceholder(container, item, counter)) DressTrackItem(*placed, item);
    }
    if (std::any_of(level.items.begin(), level.items.end(), [](const TrackItem& i) { return IsFlyLevelItem(i.type); }))
        LinkFlyItems(*others, resolve);
    return rig;
}
