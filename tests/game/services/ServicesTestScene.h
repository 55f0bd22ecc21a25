#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/BuildList.h"
#include "engine/sdk/AnalyticsParams.h"
#include "engine/sdk/RecordingSdk.h"
#include "tests/support/TestWorld.h"

// Levels as the game builds them (without the sound player) for the ad and analytics tests: the
// interface with its no-video popup (inactive, holding the "menuNoAds" animator), the fighter
// whose isBonus marks a bonus fight level, and (unless left out) the persistent services.
namespace ServicesTestLevels {

inline constexpr int normal = 0;
inline constexpr int bonus = 1;
inline constexpr int otherNormal = 2;
inline constexpr int withoutServices = 3;

engine::BuildList Levels();

}  // namespace ServicesTestLevels

// A world booted into `scene` with its first frame run (every creation and scene-start step).
std::unique_ptr<TestWorld> BootServicesLevel(int scene);
// Loads `scene` and runs the frame it arrives in plus its first frame.
void LoadServicesLevel(TestWorld& world, int scene);

// "key=value" pairs in the order sent, for readable comparisons.
std::string Describe(const engine::AnalyticsParams& params);
// Every analytics event sent so far as "name{key=value,...}".
std::vector<std::string> DescribeEvents(const engine::RecordingSdk& sdk);
// Only the "missionStarted", "missionCompleted" and "missionFailed" events (a level's start
// screen also offers its video buttons).
std::vector<std::string> DescribeMissionEvents(const engine::RecordingSdk& sdk);
