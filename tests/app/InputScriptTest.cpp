/*
 * Checks text scripts of player input from parsing to their effect on a running engine.
 * ParseInputScript turns the text into commands ordered by frame, or gives an error that starts
 * with the file and line. An InputPlayer then takes over the parsed script, and its Apply hands
 * the engine the commands of one frame. Apply has to come before the Step of that frame, because
 * keys and controller events are only queued until the engine steps.
 */
#include <gtest/gtest.h>

#include "app/recording/InputPlayer.h"
#include "app/recording/InputScript.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/TestWorld.h"

// The script gives frame 5 before frame 3, so the first command shows the sorting. The comment
// line, the blank line and the note after the coordinates add no commands, which leaves four.
TEST(InputScript, ParsesCommandsInFrameOrder) {
    InputScript script;
    std::string error;
    ASSERT_TRUE(
        ParseInputScript("# start the run\n5 button StartGame\n3 down 270 480  # hold\n\n9 move 300 480\n12 up\n",
                         "run.txt", &script, &error))
        << error;
    ASSERT_EQ(script.commands.size(), 4u);
    EXPECT_EQ(script.commands[0].frame, 3);
    EXPECT_EQ(script.commands[0].kind, InputCommand::Kind::Down);
    EXPECT_EQ(script.commands[0].position, glm::dvec2(270, 480));
    EXPECT_EQ(script.commands[1].button, "StartGame");
    EXPECT_EQ(script.commands[3].kind, InputCommand::Kind::Up);
}

TEST(InputScript, FaultsNameTheFileAndLine) {
    struct Case {
        const char* text;
        const char* expected;
    };
    for (const Case& c :
         {Case{"0 up\n", "run.txt:1: '0' is not a frame number"},
          Case{"4 jump\n", "run.txt:1: unknown command 'jump'"},
          Case{"\n4 down 10\n", "run.txt:2: 'down' needs two pixel coordinates"},
          Case{"4 button\n", "run.txt:1: 'button' needs the name"},
          Case{"4 up now\n", "run.txt:1: unexpected 'now'"},
          Case{"x down 1 2\n", "run.txt:1: 'x' is not a frame number"},
          Case{"4 key Space\n", "run.txt:1: 'key' needs a key name and down or up"},
          Case{"4 key Space sideways\n", "run.txt:1: 'key' needs a key name and down or up"},
          Case{"4 key Shift down\n", "run.txt:1: unknown key 'Shift' (use Space, Enter"},
          Case{"4 key Space down now\n", "run.txt:1: unexpected 'now'"},
          Case{"4 screen 400\n", "run.txt:1: 'screen' needs a width and a height"},
          Case{"4 screen 0 640\n", "run.txt:1: 'screen' needs a width and a height"},
          Case{"4 screen 400 99999\n", "run.txt:1: 'screen' needs a width and a height"},
          Case{"4 screen 400.5 640\n", "run.txt:1: 'screen' needs a width and a height"},
          Case{"4 pad a\n", "run.txt:1: 'pad' needs a controller button and down or up"},
          Case{"4 pad guide down\n", "run.txt:1: unknown controller input 'guide' (use a, b"},
          Case{"4 pad a sideways\n", "run.txt:1: the button 'a' needs down or up, not 'sideways'"},
          Case{"4 pad leftx down\n", "run.txt:1: the axis 'leftx' needs a value from -1 to 1, not 'down'"},
          Case{"4 pad leftx 1.5\n", "run.txt:1: the axis 'leftx' needs a value from -1 to 1"},
          Case{"4 pad leftx nan\n", "run.txt:1: the axis 'leftx' needs a value from -1 to 1"},
          Case{"4 pad start down now\n", "run.txt:1: unexpected 'now'"}}) {
        InputScript script;
        std::string error;
        EXPECT_FALSE(ParseInputScript(c.text, "run.txt", &script, &error)) << c.text;
        // rfind with position 0 can match only at the very start, so the error must begin with the
        // expected text but may go on after it, as with the list of known keys.
        EXPECT_EQ(error.rfind(c.expected, 0), 0u) << error;
    }
}

TEST(InputScript, ButtonCommandClicksTheNamedActiveButton) {
    int clicks = 0;
    auto w = TestWorld::WithScene([&](engine::Scene& s) {
        engine::GameObject* canvas = s.Create("Canvas");
        canvas->AddComponent<engine::Canvas>();
        engine::GameObject* start = s.Create("StartGame", canvas);
        start->AddComponent<engine::RectTransform>();
        start->AddComponent<engine::Button>()->onClick.AddListener([&] { ++clicks; });
        engine::GameObject* hidden = s.Create("Hidden", canvas);
        hidden->AddComponent<engine::RectTransform>();
        hidden->AddComponent<engine::Button>();
        // The object and its button still exist by name; being inactive is all that keeps the
        // command on frame 4 from finding it.
        hidden->SetActive(false);
    });
    InputScript script;
    std::string error;
    ASSERT_TRUE(ParseInputScript("2 button StartGame\n4 button Hidden\n", "s.txt", &script, &error));
    InputPlayer player(std::move(script));
    // The click belongs to frame 2 alone. Frames 1 and 3 have no commands, and Apply still
    // succeeds on them.
    for (std::int64_t frame = 1; frame <= 3; ++frame) {
        ASSERT_TRUE(player.Apply(w->engine(), frame, &error)) << error;
        w->Step();
    }
    // One click after three frames: the command is not repeated on the frame after its own.
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(player.Apply(w->engine(), 4, &error));
    EXPECT_NE(error.find("no active button named 'Hidden'"), std::string::npos) << error;
}

TEST(InputScript, KeyCommandsQueueKeysForTheirFrame) {
    InputScript script;
    std::string error;
    ASSERT_TRUE(ParseInputScript("3 key Left up\n2 key Space down\n2 key M down\n", "k.txt", &script, &error)) << error;
    ASSERT_EQ(script.commands.size(), 3u);
    EXPECT_EQ(script.commands[0].kind, InputCommand::Kind::Key);
    // The frame 3 line stands first in the text and ends up last, while the two lines for frame 2
    // keep their order, Space before M. Commands of one frame therefore run as written.
    EXPECT_EQ(script.commands[0].key.key, engine::Key::Space);
    EXPECT_TRUE(script.commands[0].key.down);
    EXPECT_EQ(script.commands[1].key.key, engine::Key::M);
    EXPECT_EQ(script.commands[2].key.key, engine::Key::Left);
    EXPECT_FALSE(script.commands[2].key.down);

    auto w = TestWorld::WithScene([](engine::Scene& s) { s.Create("Nothing"); });
    InputPlayer player(std::move(script));
    ASSERT_TRUE(player.Apply(w->engine(), 2, &error));
    // Before the step the press is only queued; after it the key counts as held.
    EXPECT_TRUE(w->engine().input().KeyPressQueued(engine::Key::Space));
    w->Step();
    EXPECT_TRUE(w->engine().input().keyHeld(engine::Key::Space));
    EXPECT_TRUE(w->engine().input().held()) << "Space holds the finger";
}

TEST(InputScript, PadCommandsQueueControllerEventsForTheirFrame) {
    InputScript script;
    std::string error;
    ASSERT_TRUE(ParseInputScript("2 pad A down\n2 pad leftx -0.5\n3 pad RightTrigger 1\n4 pad a up\n", "p.txt", &script,
                                 &error))
        << error;
    ASSERT_EQ(script.commands.size(), 4u);
    EXPECT_EQ(script.commands[0].kind, InputCommand::Kind::Pad);
    EXPECT_EQ(script.commands[0].pad.input, engine::PadInput::A) << "names ignore case";
    // Buttons and axes share one value field: down is stored as 1, up as 0, and an axis keeps its
    // number, here -0.5.
    EXPECT_EQ(script.commands[0].pad.value, 1.0f);
    EXPECT_EQ(script.commands[1].pad.input, engine::PadInput::LeftX);
    EXPECT_EQ(script.commands[1].pad.value, -0.5f);
    EXPECT_EQ(script.commands[3].pad.value, 0.0f);

    auto w = TestWorld::WithScene([](engine::Scene& s) { s.Create("Nothing"); });
    InputPlayer player(std::move(script));
    ASSERT_TRUE(player.Apply(w->engine(), 2, &error));
    EXPECT_TRUE(w->engine().input().PadPressQueued(engine::PadInput::A));
    w->Step();
    // The scene has no buttons that A could press, so the press acts as the finger instead.
    EXPECT_TRUE(w->engine().input().held()) << "A holds the finger where no button is shown";
    EXPECT_EQ(w->engine().input().lastKind(), engine::InputKind::Pad);
}

// A screen line resizes the game before its frame; the frame's positions count from the new size.
TEST(InputScript, ScreenCommandsResizeTheScreenBeforeTheFramesEvents) {
    InputScript script;
    std::string error;
    // Both commands are for frame 3, with the down written before the resize, so their order
    // within the frame can be seen in the result.
    ASSERT_TRUE(ParseInputScript("3 down 10 100\n3 screen 400 640\n", "s.txt", &script, &error)) << error;
    EXPECT_TRUE(script.HasScreenChanges());
    auto w = TestWorld::WithScene([](engine::Scene& s) { s.Create("Nothing"); });
    InputPlayer player(std::move(script));
    ASSERT_TRUE(player.Apply(w->engine(), 3, &error)) << error;
    EXPECT_EQ(w->engine().screen().width, 400);
    EXPECT_EQ(w->engine().screen().height, 640);
    ASSERT_EQ(w->engine().input().queued().size(), 1u);
    // Script positions count down from the top and the engine's count up from the bottom, so y is
    // the screen height less 100. With the starting height of 960 that gives 860; had the resize
    // to 640 been applied first, it would be 540.
    EXPECT_EQ(w->engine().input().queued()[0].position.y, 960.0f - 100.0f) << "the down came before the resize";
}
