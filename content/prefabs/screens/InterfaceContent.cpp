/*
 * Gives the level interface the data it picks from rather than any widgets: names, pictures,
 * materials and a clip, all produced in code. One function writes them straight into the InGameUI
 * it is handed and reads nothing back from it. The portrait lists come from a shared helper that
 * numbers and tints each picture.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "content/models/ModelMaterials.h"
#include "content/models/UiIcons.h"
#include "content/models/UiSprites.h"
#include "content/prefabs/scene/SharedClips.h"
#include "content/prefabs/screens/InterfaceSections.h"
#include "game/ui/InGameUI.h"

namespace {

constexpr int kHairStyles = 6;
constexpr int kOpponentPortraits = 6;
constexpr int kStagePictures = 5;

const char* const kOpponentNames[] = {"Big Bertha",   "Tiny Tina",   "Mighty Moe",  "Chubby Chen",
                                      "Rolling Rita", "Hungry Hank", "Plump Polly", "Sumo Sam"};

// Only red falls, by 12 a picture, while green, blue and alpha stay: a start of 140 gives 140,
// 128, 116 and ends at 80 for the sixth. The clamp at 0 matters for longer lists or darker
// colours, where a negative value would wrap round to a bright red in the byte.
std::vector<engine::Sprite> Faces(const std::string& prefix, int count, glm::u8vec4 color, bool happy) {
    std::vector<engine::Sprite> faces;
    for (int i = 0; i < count; ++i) {
        // Each picture a shade darker than the last, so they tell apart.
        const glm::u8vec4 shaded{static_cast<std::uint8_t>(std::max(0, color.r - 12 * i)), color.g, color.b, color.a};
        faces.push_back(UiSprites::Face(prefix + std::to_string(i), shaded, happy));
    }
    return faces;
}

}  // namespace

void FillInterfaceContent(InGameUI& ui) {
    ui.Names.assign(std::begin(kOpponentNames), std::end(kOpponentNames));
    ui.happySmile = {UiSprites::Face("happySmile0", {255, 205, 60, 255}, UiSprites::Expression::StarEyes),
                     UiSprites::Face("happySmile1", {255, 205, 60, 255}, UiSprites::Expression::Grin),
                     UiSprites::Face("happySmile2", {255, 205, 60, 255}, UiSprites::Expression::Laugh)};
    ui.sadSmile = {UiSprites::Face("sadSmile0", {150, 200, 250, 255}, UiSprites::Expression::Sad),
                   UiSprites::Face("sadSmile1", {150, 200, 250, 255}, UiSprites::Expression::Worried)};
    ui.headerPlayerImage = Faces("headerPlayer", kHairStyles, {247, 190, 170, 255}, true);
    ui.whiteEnemyHeader = Faces("whiteEnemyHeader", kOpponentPortraits, {245, 215, 190, 255}, true);
    ui.blackEnemyHeader = Faces("blackEnemyHeader", kOpponentPortraits, {140, 95, 70, 255}, true);
    // Appends, where the other lists are replaced, so a second call on the same InGameUI would add
    // five more pictures.
    for (int i = 0; i < kStagePictures; ++i) {
        // Named after their place in the list, as the strip's pictures always were.
        engine::Sprite mark = UiIcons::StageMark(i);
        mark.name = "stage" + std::to_string(i);
        // The name must be set before this move, which gives the sprite away.
        ui.levelprogresSprites.push_back(std::move(mark));
    }
    ui.enemySkins = {ModelMaterials::Plain("EnemySkinLight", {1.0f, 0.9f, 0.82f, 1.0f}),
                     ModelMaterials::Plain("EnemySkinTan", {0.85f, 0.66f, 0.5f, 1.0f}),
                     ModelMaterials::Plain("EnemySkinDark", {0.55f, 0.38f, 0.28f, 1.0f})};
    // Costs little here, as the samples wait for the first play.
    ui.finalSounds = SharedClip("boyFinal");
}
