#pragma once

namespace engine {

struct ScreenState {
    int width = 540;
    int height = 960;
    int sleepTimeout = -2;     // SleepTimeout::SystemSetting
    int targetFrameRate = -1;  // platform default
};

namespace SleepTimeout {
inline constexpr int NeverSleep = -1;
inline constexpr int SystemSetting = -2;
}  // namespace SleepTimeout

// Screen size in pixels, the sleep time-out and the frame rate the game asks for.
class Screen {
public:
    static int width();
    static int height();
    static int sleepTimeout();
    static void SetSleepTimeout(int value);
    static int targetFrameRate();
    static void SetTargetFrameRate(int value);
};

}  // namespace engine
