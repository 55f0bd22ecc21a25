// A piece hidden while a cover is shown: a cover counts as shown only while it is active and
// its own canvas, if any, draws.
#include <gtest/gtest.h>

#include "engine/ui/Canvas.h"
#include "engine/ui/HideWhileShown.h"
#include "tests/engine/ui/UiTestScene.h"
#include "tests/support/TestWorld.h"

using engine::GameObject;

TEST(HideWhileShown, FollowsTheCoversActivityAndOwnCanvas) {
    GameObject* piece = nullptr;
    GameObject* cover = nullptr;
    auto w = TestWorld::WithScene([&](engine::Scene& s) {
        GameObject* root = AddCanvas(s, "root");
        piece = s.Create("piece", root);
        cover = s.Create("cover", root);
        cover->SetActive(false);
        piece->AddComponent<engine::HideWhileShown>()->covers.emplace_back(cover);
    });
    auto* canvas = piece->GetComponent<engine::Canvas>();
    ASSERT_NE(canvas, nullptr);
    struct Case {
        bool coverActive;
        bool coverCanvas;  // the cover has a canvas of its own
        bool coverDraws;
        bool pieceDrawn;
    };
    const Case cases[] = {
        {false, false, false, true}, {true, false, false, false}, {true, true, true, false},
        {true, true, false, true},   {false, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.coverActive << c.coverCanvas << c.coverDraws);
        auto* own = cover->GetComponent<engine::Canvas>();
        if (c.coverCanvas && !own) own = cover->AddComponent<engine::Canvas>();
        if (own) own->SetEnabled(c.coverDraws);
        cover->SetActive(c.coverActive);
        w->Step();
        EXPECT_EQ(canvas->enabled(), c.pieceDrawn);
    }
}
