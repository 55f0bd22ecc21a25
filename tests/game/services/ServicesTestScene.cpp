/*
 * Supplies the levels for the service tests, brings them up, and turns the SDK's records into text
 * that can be compared. Tests boot or load a level first, act on it, and then read the records
 * through the describe functions, each of which builds on the one before it.
 */
#include "tests/game/services/ServicesTestScene.h"

#include <variant>

#include "engine/core/Scene.h"
#include "tests/support/level/TestLevel.h"

using namespace engine;

namespace {

void BuildLevel(Scene& s, bool bonusFight, bool withServices) {
    TestLevelSetup kit;
    kit.kind = bonusFight ? LevelKind::bonus : LevelKind::normal;
    kit.withServices = withServices;
    // The sound player listens to the SDK too; these levels count only the services' listeners.
    kit.withAudio = false;
    BuildTestLevel(s, kit);
}

}  // namespace

namespace ServicesTestLevels {

// normal and otherNormal are built alike, so a test can change level without changing the kind of
// level.
BuildList Levels() {
    BuildList list;
    list.Add(normal, "Normal", [](Scene& s) { BuildLevel(s, false, true); });
    list.Add(bonus, "Bonus", [](Scene& s) { BuildLevel(s, true, true); });
    list.Add(otherNormal, "OtherNormal", [](Scene& s) { BuildLevel(s, false, true); });
    list.Add(withoutServices, "WithoutServices", [](Scene& s) { BuildLevel(s, false, false); });
    return list;
}

}  // namespace ServicesTestLevels

std::unique_ptr<TestWorld> BootServicesLevel(int scene) {
    auto world = std::make_unique<TestWorld>(ServicesTestLevels::Levels());
    world->Boot(scene);
    world->Step();
    return world;
}

void LoadServicesLevel(TestWorld& world, int scene) {
    world.engine().LoadScene(scene);
    // With a single step the new level would be loaded but its first frame not yet run.
    world.Step(2);
}

std::string Describe(const AnalyticsParams& params) {
    std::string text;
    for (const AnalyticsParam& p : params) {
        // The comma goes in front of each pair except the first, so an empty list gives an empty
        // text.
        if (!text.empty()) text += ",";
        text += p.key + "=";
        // Values are read as int or string; a variant holding another type would make std::get
        // throw std::bad_variant_access.
        if (const int* number = std::get_if<int>(&p.value))
            text += std::to_string(*number);
        else
            text += std::get<std::string>(p.value);
    }
    return text;
}

std::vector<std::string> DescribeEvents(const RecordingSdk& sdk) {
    std::vector<std::string> events;
    for (const SdkRecord& r : sdk.records())
        if (r.call == SdkCall::AnalyticsEvent) events.push_back(r.name + "{" + Describe(r.params) + "}");
    return events;
}

std::vector<std::string> DescribeMissionEvents(const RecordingSdk& sdk) {
    std::vector<std::string> events;
    // Searching backwards from position 0 can only match at the very start, so this is a prefix
    // test.
    for (const std::string& event : DescribeEvents(sdk))
        if (event.rfind("mission", 0) == 0) events.push_back(event);
    return events;
}
