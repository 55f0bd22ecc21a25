#include "tests/game/ui/LevelUiScene.h"

#include "engine/core/SceneAccess.h"
#include "game/shell/LevelLinks.h"
#include "tests/support/level/TestLevel.h"

namespace {

constexpr float kFullRunDisplay = 100.0f;

// The fight bars reach below zero, so a spring that overshoots past empty shows instead of
// being clamped away; the run's display stands full, as a runner bringing a full body leaves it.
void PrepareFightBars(engine::Scene& scene) {
    InGameUI* ui = BuiltInterface(scene);
    if (!ui) return;
    for (engine::Slider* bar :
         {ui->player_slider.get(), ui->enemy_slider.get(), ui->dummyPlayerSlider.get(), ui->dummyEnemySlider.get()})
        if (bar) bar->SetMinValue(kFightBarMinimum);
    if (engine::Slider* display = ui->healthShowSlider.get()) {
        display->SetMaxValue(kFullRunDisplay);
        display->SetValue(kFullRunDisplay);
    }
}

}  // namespace

LevelUiScene LevelUiScene::Build(const LevelUiSetup& setup) {
    TestLevelSetup kit;
    kit.kind = setup.onlyFighting ? LevelKind::fightOnly : setup.bonusFight ? LevelKind::bonus : LevelKind::normal;
    kit.storedInts = setup.storedInts;
    kit.afterBuild = PrepareFightBars;
    // An ordinary level's fighter hides itself at creation until the fight shows it; these
    // levels start with the fight already on.
    kit.beforeFirstFrame = [] {
        if (Player* fighter = engine::FindObjectOfType<Player>(true)) fighter->gameObject().SetActive(true);
    };
    LevelUiScene level;
    level.world = BootTestLevel(kit);
    level.TakeLevelPieces();
    level.runner = engine::FindObjectOfType<Walking_Player>();
    level.characters = Charactermanager::Instance.get();
    level.fighterBody = level.fighter->blendshape.get();
    level.enemyBody = level.enemy->blendshape.get();
    level.barMeter = level.fighter->barMeter.get();
    level.noAdsPopup = level.ui->menuNoAds ? level.ui->menuNoAds->gameObject().parent() : nullptr;
    return level;
}
