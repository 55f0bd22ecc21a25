/*
 * Checks what the enemy looks like and which of its bodies are shown, held or thrown. The
 * enemyface component picks dress and hair when it starts and, for the girl, takes a portrait out
 * of the interface's header lists; the stored gender decides which model, animator and skin the
 * Enemy uses. A bonus fight replaces both models with a crate. Tests of random picks set the seed
 * after the scene is built and call Start again, because the first run has already drawn under a
 * state the test did not choose.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "content/prefabs/characters/EnemyLooks.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "game/fight/enemyface.h"
#include "game/shell/PrefKeys.h"
#include "tests/game/fight/EnemyTestLevel.h"

using namespace engine;

namespace {

// Counts each child's own flag, so the result is the same when the parent itself is hidden.
int ActiveChildren(const GameObject& parent) {
    int count = 0;
    for (std::size_t i = 0; i < parent.childCount(); ++i)
        if (parent.child(i)->activeSelf()) ++count;
    return count;
}

// The dress is the material in slot 1; slot 0 holds the skin, which dressing must leave alone. A
// body with fewer than two materials has no dress to read.
std::string DressOf(const SkinnedMesh& body) { return body.materials().at(1)->name; }

}  // namespace

// Over many seeds the enemy wears every dress of its list except entry 0, and one hair style.
TEST(EnemyLooks, FaceNeverPicksDressEntryZero) {
    const auto choices = EnemyLooks::DressChoices(true);
    // With entry 0 excluded, three entries leave at least two to choose from, so the pick can vary
    // between seeds.
    ASSERT_GE(choices.size(), 3u);
    std::set<std::string> worn;
    std::set<std::string> hair;
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        EnemyTestLevel level = EnemyTestLevel::Build();
        // Seeding has to follow Build, whose own set-up also draws random numbers and would
        // otherwise shift the sequence that Start sees.
        Random::InitState(seed);
        // The face set-up runs at scene start; run it again under a known seed.
        auto* face = level.enemy->femaleplayer->GetComponent<enemyface>();
        ASSERT_NE(face, nullptr);
        face->Start();
        const std::string dress = DressOf(*level.enemy->blendshape);
        EXPECT_NE(dress, choices[0]->name) << "seed " << seed;
        worn.insert(dress);
        GameObject& styles = *face->hairParent;
        // A second Start must switch off the style chosen by the first one, or two would be active
        // here.
        EXPECT_EQ(ActiveChildren(styles), 1);
        for (std::size_t i = 0; i < styles.childCount(); ++i)
            if (styles.child(i)->activeSelf()) hair.insert(styles.child(i)->name);
    }
    // Reaching the full count over 40 seeds shows that every other entry can be picked, and the
    // check in the loop shows that entry 0 is not.
    EXPECT_EQ(worn.size(), choices.size() - 1);
    EXPECT_EQ(static_cast<int>(hair.size()), EnemyLooks::HairStyleCount(true));
}

// This scene has no Enemy, so with isFlyGirl set the face has to dress the body in its own
// blendshape field from its own dress list. With three entries only d1 and d2 may turn up, and the
// skin in slot 0 has to stay.
TEST(EnemyLooks, FlyGirlDressesItsOwnBodyNeverWithEntryZero) {
    std::set<std::string> worn;
    for (std::uint64_t seed = 1; seed <= 30; ++seed) {
        auto world = TestWorld::WithScene([](Scene& s) {
            GameObject* model = s.Create("FlyGirl");
            auto* body = model->AddComponent<SkinnedMesh>();
            body->SetMaterials({std::make_shared<Material>("Skin"), std::make_shared<Material>("Own")});
            auto* face = model->AddComponent<enemyface>();
            face->isFlyGirl = true;
            face->blendshape = body;
            face->dress = {std::make_shared<Material>("d0"), std::make_shared<Material>("d1"),
                           std::make_shared<Material>("d2")};
        });
        Random::InitState(seed);
        auto* face = world->FindComponent<enemyface>();
        face->Start();
        const std::string dress = DressOf(*face->blendshape);
        EXPECT_NE(dress, "d0");
        EXPECT_EQ(face->blendshape->materials()[0]->name, "Skin");
        worn.insert(dress);
    }
    EXPECT_EQ(worn, (std::set<std::string>{"d1", "d2"}));
}

TEST(EnemyLooks, ChangeDressDropsThePortraitOfBothHeaderLists) {
    EnemyTestLevel level = EnemyTestLevel::Build();
    // The girl's face set-up already took portrait 0 at scene start.
    ASSERT_EQ(level.ui->blackEnemyHeader.size(), static_cast<std::size_t>(kHeaderPortraits - 1));
    EXPECT_EQ(level.ui->blackEnemyHeader[0].name, "blackEnemyHeader1");
    EXPECT_EQ(level.ui->whiteEnemyHeader[0].name, "whiteEnemyHeader1");

    // The index counts in the list as it stands now, not in the original numbering. With portrait
    // 0 gone, index 1 is the second of the remaining entries, so portrait 1 stays in front while
    // the list gets one shorter.
    level.enemy->ChangeDress(EnemyLooks::DressChoices(true), 1);
    ASSERT_EQ(level.ui->blackEnemyHeader.size(), static_cast<std::size_t>(kHeaderPortraits - 2));
    EXPECT_EQ(level.ui->blackEnemyHeader[0].name, "blackEnemyHeader1");
    EXPECT_EQ(level.ui->whiteEnemyHeader[0].name, "whiteEnemyHeader1");

    // An index past the lists removes nothing; a list without a second dress changes nothing.
    const std::string before = DressOf(*level.enemy->blendshape);
    // The single-entry list tests the dress and the large index the portraits: the header list has
    // kHeaderPortraits - 2 entries left, so this index lies beyond its end.
    level.enemy->ChangeDress({std::make_shared<Material>("only")}, kHeaderPortraits);
    EXPECT_EQ(level.ui->blackEnemyHeader.size(), static_cast<std::size_t>(kHeaderPortraits - 2));
    EXPECT_EQ(DressOf(*level.enemy->blendshape), before);
}

// The full list size is the proof here, since the girl's set-up would have removed one portrait by
// the time the scene has started.
TEST(EnemyLooks, TheBoysFaceLeavesTheGirlsPortraitsAlone) {
    EnemyTestLevel level = EnemyTestLevel::Build({{{PrefKeys::genders, 1}}});
    level.world->Step(2);
    EXPECT_EQ(level.ui->blackEnemyHeader.size(), static_cast<std::size_t>(kHeaderPortraits));
    EXPECT_EQ(level.enemy->anim.get(), level.enemy->malePlayer.get());
}

TEST(EnemyLooks, HeaderCameraShowsForOneSecondWhenEnabled) {
    auto world = TestWorld::WithScene([](Scene& s) {
        GameObject* camera = s.Create("HeaderCamera");
        // Switched off while the scene is built, so finding it active afterwards shows that the
        // face turned it on.
        camera->SetActive(false);
        s.Create("Face")->AddComponent<enemyface>()->headerCamera = camera;
    });
    GameObject* camera = world->Find("HeaderCamera");
    EXPECT_TRUE(camera->activeSelf());
    world->StepSeconds(0.95f);
    EXPECT_TRUE(camera->activeSelf());
    world->StepSeconds(0.1f);
    EXPECT_FALSE(camera->activeSelf());
}

// Gender 1 selects the boy and 0 the girl. The active model, anim and blendshape have to agree,
// because dressing works on blendshape and the ragdoll switches off anim; a mix would change the
// hidden model.
TEST(EnemyLooks, ShownModelFollowsTheStoredGender) {
    for (int gender : {0, 1}) {
        SCOPED_TRACE("gender " + std::to_string(gender));
        EnemyTestLevel level = EnemyTestLevel::Build({{{PrefKeys::genders, gender}}});
        Enemy& enemy = *level.enemy;
        const bool boy = gender == 1;
        EXPECT_EQ(enemy.malePlayer->gameObject().activeSelf(), boy);
        EXPECT_EQ(enemy.femaleplayer->gameObject().activeSelf(), !boy);
        EXPECT_EQ(enemy.anim.get(), boy ? enemy.malePlayer.get() : enemy.femaleplayer.get());
        EXPECT_EQ(enemy.blendshape.get(), boy ? enemy.maleSkin.get() : enemy.femaleSkin.get());
        EXPECT_NE(enemy.blendshape.get(), nullptr);
    }
}

// The crate is shown whole while its pieces wait inactive and kinematic, so physics cannot move
// them early. Their colliders are solid from the start, unlike those of the ragdoll bodies, which
// are triggers until the throw.
TEST(EnemyLooks, BonusFightShowsTheCrateWithItsPiecesHeld) {
    EnemyTestLevel level = EnemyTestLevel::Build({{}, true});
    Enemy& enemy = *level.enemy;
    EXPECT_FALSE(enemy.femaleplayer->gameObject().activeSelf());
    EXPECT_FALSE(enemy.malePlayer->gameObject().activeSelf());
    ASSERT_TRUE(enemy.bonusHitObject);
    ASSERT_TRUE(enemy.bonusAnim);
    ASSERT_TRUE(enemy.bonusMesh);
    EXPECT_EQ(&enemy.bonusMesh->gameObject(), enemy.bonusHitObject.get());
    EXPECT_TRUE(enemy.bonusHitObject->activeInHierarchy());
    ASSERT_EQ(enemy.bonusHitObject->childCount(), static_cast<std::size_t>(EnemyLooks::bonusPieceCount));
    for (std::size_t i = 0; i < enemy.bonusHitObject->childCount(); ++i) {
        GameObject& piece = *enemy.bonusHitObject->child(i);
        EXPECT_FALSE(piece.activeSelf());
        auto* body = piece.GetComponent<Rigidbody>();
        ASSERT_NE(body, nullptr);
        EXPECT_TRUE(body->isKinematic());
        ASSERT_NE(piece.GetComponent<Collider>(), nullptr);
        EXPECT_FALSE(piece.GetComponent<Collider>()->isTrigger()) << "pieces land on the ring when they fall";
    }
    // The switch of models is the scene's in a bonus fight.
    enemy.ActiveSelectedCharacter();
    EXPECT_FALSE(enemy.femaleplayer->gameObject().activeSelf());
}

// Until the win the bodies are kinematic and their colliders are triggers, so they neither fall
// nor push anything. ActiveRagdoll disables the animator, which would otherwise keep posing the
// model, and makes the shown body dynamic and solid before pushing it.
TEST(EnemyLooks, RagdollHeldAtStartAndThrownByTheWin) {
    EnemyTestLevel level = EnemyTestLevel::Build();
    Enemy& enemy = *level.enemy;
    ASSERT_EQ(enemy.rigidbodies.size(), 2u) << "both models, the hidden boy too";
    for (auto& body : enemy.rigidbodies) {
        EXPECT_TRUE(body->isKinematic());
        EXPECT_TRUE(body->gameObject().GetComponent<Collider>()->isTrigger());
    }
    enemy.ActiveRagdoll();
    EXPECT_FALSE(enemy.anim->enabled());
    Rigidbody& girl = *enemy.femaleplayer->GetComponent<Rigidbody>();
    EXPECT_FALSE(girl.isKinematic());
    EXPECT_FALSE(girl.gameObject().GetComponent<Collider>()->isTrigger());
    // Read before any world step, so gravity has not changed the velocity yet and only the push is
    // in it.
    const glm::vec3 pushed = girl.velocity() / 1.0f;
    const glm::vec3 forward = enemy.transform().forward();
    // The push is an impulse, so speed is impulse over mass: 5 forward and 10 up give a body of
    // mass 2 speeds of 2.5 and 5. The dot product isolates the forward part because forward is
    // level and the upward part adds nothing to it.
    EXPECT_NEAR(glm::dot(pushed, forward), 5.0f / girl.mass(), 1e-3f);
    EXPECT_NEAR(pushed.y, 10.0f / girl.mass(), 1e-3f);
}
