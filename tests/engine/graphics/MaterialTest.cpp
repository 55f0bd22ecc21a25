/*
 * Checks how materials store texture settings by property name, and how MeshRenderer shares or
 * copies them. Material tests work on plain objects, while renderer tests use a fixture in which
 * two renderers start with the same belt material. The central rule is that sharedMaterial and
 * materials hand out what is assigned, whereas material replaces slot 0 with a private copy on
 * first use and returns that copy afterwards.
 */
#include <gtest/gtest.h>

#include "engine/graphics/Material.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/TextureGenerator.h"
#include "tests/support/TestWorld.h"

using namespace engine;

TEST(Material, TextureOffsetsAreKeptPerProperty) {
    struct Case {
        const char* property;
        glm::vec2 offset;
    };
    const Case cases[] = {
        {"_BaseMap", {-0.25f, 0.0f}},
        {"_EmissionMap", {0.5f, 0.75f}},
        {"_DetailMap", {3.0f, -2.0f}},  // unknown to the renderer, still stored
    };
    Material m("Belt");
    for (const Case& c : cases) m.SetTextureOffset(c.property, c.offset);
    // Reading back in a second loop, after all the writes, catches a write that disturbs another
    // property.
    for (const Case& c : cases) {
        EXPECT_EQ(m.GetTextureOffset(c.property), c.offset) << c.property;
        EXPECT_TRUE(m.HasTextureProperty(c.property)) << c.property;
    }
    EXPECT_EQ(m.GetTextureOffset("_Never"), glm::vec2(0.0f));
    // Checked after the read above, so it also shows that asking for an unknown offset does not
    // create the property.
    EXPECT_FALSE(m.HasTextureProperty("_Never"));

    m.SetTextureOffset("_BaseMap", {1.0f, 1.0f});
    EXPECT_EQ(m.GetTextureOffset("_BaseMap"), glm::vec2(1.0f, 1.0f)) << "a second write replaces the first";
    EXPECT_EQ(m.GetTextureOffset("_EmissionMap"), glm::vec2(0.5f, 0.75f)) << "other properties untouched";
    EXPECT_EQ(m.GetTextureOffset("_basemap"), glm::vec2(0.0f)) << "names are compared exactly";
}

TEST(Material, ScaleDefaultsToOneAndIsIndependentOfOffset) {
    Material m("Floor");
    EXPECT_EQ(m.GetTextureScale("_BaseMap"), glm::vec2(1.0f));
    m.SetTextureOffset("_BaseMap", {0.1f, 0.2f});
    // Storing an offset must not bring in a zero scale; until it is set, the scale stays at 1.
    EXPECT_EQ(m.GetTextureScale("_BaseMap"), glm::vec2(1.0f));
    m.SetTextureScale("_BaseMap", {4.0f, 2.0f});
    EXPECT_EQ(m.GetTextureScale("_BaseMap"), glm::vec2(4.0f, 2.0f));
    EXPECT_EQ(m.GetTextureOffset("_BaseMap"), glm::vec2(0.1f, 0.2f));
}

TEST(Material, CloneCopiesEverythingAndThenGoesItsOwnWay) {
    auto texture = TextureGenerator::Checker("Tiles", 8, 8, 2, {0, 0, 0, 255}, {255, 255, 255, 255});
    Material original("Grey", {0.5f, 0.5f, 0.5f, 1.0f}, texture);
    original.SetTextureOffset("_BaseMap", {0.3f, 0.0f});
    auto copy = original.Clone("Grey copy");
    EXPECT_EQ(copy->name, "Grey copy");
    EXPECT_EQ(copy->color, original.color);
    // Compares pointers: the clone refers to the same texture object, while colour and offsets are
    // values of its own.
    EXPECT_EQ(copy->texture, texture) << "textures stay shared";
    EXPECT_EQ(copy->GetTextureOffset("_BaseMap"), glm::vec2(0.3f, 0.0f));
    copy->SetTextureOffset("_BaseMap", {0.9f, 0.0f});
    copy->color = glm::vec4(1, 0, 0, 1);
    EXPECT_EQ(original.GetTextureOffset("_BaseMap"), glm::vec2(0.3f, 0.0f));
    EXPECT_EQ(original.color, glm::vec4(0.5f, 0.5f, 0.5f, 1.0f));
}

// Two renderers share one belt material, so a change that leaks from one to the other can be seen
// through either. Only the first has a second slot, holding grey.
class MeshRendererTest : public ::testing::Test {
protected:
    void SetUp() override {
        belt = std::make_shared<Material>("Belt");
        grey = std::make_shared<Material>("Grey");
        world = TestWorld::WithScene([this](Scene& s) {
            first = s.Create("Belt1")->AddComponent<MeshRenderer>();
            second = s.Create("Belt2")->AddComponent<MeshRenderer>();
            first->SetMaterials({belt, grey});
            second->SetMaterials({belt});
        });
    }
    std::shared_ptr<Material> belt, grey;
    std::unique_ptr<TestWorld> world;
    // Both pointers refer to components in the world's scene and are valid only while the world
    // exists.
    MeshRenderer* first = nullptr;
    MeshRenderer* second = nullptr;
};

TEST_F(MeshRendererTest, MaterialIsThisRenderersOwnCopyMadeOnce) {
    // The first call clones belt, adds " (Instance)" to its name and stores the clone in slot 0.
    auto own = first->material();
    ASSERT_NE(own, nullptr);
    EXPECT_NE(own, belt);
    EXPECT_EQ(own->name, "Belt (Instance)");
    EXPECT_EQ(first->material(), own) << "later calls return the same copy";
    EXPECT_EQ(first->sharedMaterial(), own) << "the copy now sits in slot 0";
    EXPECT_EQ(first->materials()[1], grey) << "other slots are not copied";

    // A scrolling belt moves only its own renderer's texture.
    own->SetTextureOffset("_BaseMap", {-0.1f, 0.0f});
    // The offset was written to the first renderer's copy, so belt and the second renderer still
    // read zero. The last check copies belt for the second renderer too, and that copy also starts
    // from the untouched offset.
    EXPECT_EQ(second->sharedMaterial(), belt);
    EXPECT_EQ(belt->GetTextureOffset("_BaseMap"), glm::vec2(0.0f));
    EXPECT_EQ(second->material()->GetTextureOffset("_BaseMap"), glm::vec2(0.0f));
}

TEST_F(MeshRendererTest, SharedMaterialAndTheListDoNotCopy) {
    EXPECT_EQ(first->sharedMaterial(), belt);
    EXPECT_EQ(first->materials().size(), 2u);
    const auto before = first->materialsRevision();
    // This is a copy of the list, so editing it changes nothing until SetMaterials stores it,
    // which also raises the revision.
    auto mats = first->materials();
    mats[1] = belt;
    first->SetMaterials(mats);
    EXPECT_EQ(first->materials()[1], belt);
    EXPECT_GT(first->materialsRevision(), before);
    // A material assigned after a copy was made is used as given, and copied again on request.
    auto own = first->material();
    // Assigning a material ends the use of the earlier copy. The next material() call clones grey,
    // and that clone is what sharedMaterial then returns.
    first->SetSharedMaterial(grey);
    EXPECT_EQ(first->sharedMaterial(), grey);
    EXPECT_NE(first->material(), own);
    EXPECT_EQ(first->sharedMaterial()->name, "Grey (Instance)");
}

TEST_F(MeshRendererTest, EmptyListsAndEmptySlotsGiveNull) {
    // Added to a running world without any materials, so there is no slot 0 to copy or return.
    MeshRenderer* bare = world->scene().Create("Bare")->AddComponent<MeshRenderer>();
    EXPECT_EQ(bare->material(), nullptr);
    EXPECT_EQ(bare->sharedMaterial(), nullptr);
    bare->SetMaterials({nullptr, grey});
    // Slot 0 is null, and the call does not fall back to grey in slot 1.
    EXPECT_EQ(bare->material(), nullptr);
    bare->SetSharedMaterial(belt);
    // Only slot 0 is replaced; the list keeps its length.
    EXPECT_EQ(bare->materials().size(), 2u);
    EXPECT_EQ(bare->sharedMaterial(), belt);
}

TEST_F(MeshRendererTest, EnabledFlagHidesTheRenderer) {
    EXPECT_TRUE(first->isActiveAndEnabled());
    first->SetEnabled(false);
    EXPECT_FALSE(first->isActiveAndEnabled());
    // Enabled again first, so the final false can come only from the inactive object.
    first->SetEnabled(true);
    first->gameObject().SetActive(false);
    EXPECT_FALSE(first->isActiveAndEnabled());
}
