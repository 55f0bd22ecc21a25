// The interface's creation and scene start: stored values, links, the start screen and its frame update.
#include "game/ui/InGameUI.h"

#include "engine/core/Prefs.h"
#include "engine/core/Random.h"
#include "engine/core/SceneAccess.h"
#include "engine/core/Screen.h"
#include "engine/ui/NumberText.h"
#include "game/fight/BarMeter.h"
#include "game/fight/Enemy.h"
#include "game/fight/FightHealth.h"
#include "game/fight/FightLinks.h"
#include "game/fight/Player.h"
#include "game/run/Gamemanager.h"
#include "game/run/RunLinks.h"
#include "game/run/Walking_Player.h"
#include "game/shell/AudioManager.h"
#include "game/shell/Charactermanager.h"
#include "game/shell/LevelLinks.h"
#include "game/shell/PrefKeys.h"

using engine::Prefs;

namespace {
// Stored defaults only the interface reads.
constexpr int kDefaultUpgradeLevel = 1;
}  // namespace

// The first living interface keeps the instance; a later one does not replace it but still reads
// its own values. Reading here has the stored numbers ready for Start, which computes and lays out
// from them.
void InGameUI::Awake() {
    // A Ref to an interface destroyed with its scene reads as unset.
    if (!instance) instance = this;
    ReadStoredValues();
}

// The second argument is the value used when nothing is stored yet, so a first launch gets the
// defaults. These are copies: a later change in the store does not reach the fields until they are
// read again.
void InGameUI::ReadStoredValues() {
    coins = Prefs::GetInt(PrefKeys::coins, 0);
    enemyHealth = Prefs::GetInt(PrefKeys::enemyhealth, PrefDefaults::enemyhealth);
    enemyExtraHealth = Prefs::GetInt(PrefKeys::extraenemyhealth, 0);
    playerPrefHealth = Prefs::GetInt(PrefKeys::playerhealth, PrefDefaults::playerhealth);
    playerPrefExtraHealth = Prefs::GetInt(PrefKeys::extraplayerhealth, 0);
    healthCoin = Prefs::GetInt(PrefKeys::healthcoin, PrefDefaults::healthcoin);
    StrengthCoin = Prefs::GetInt(PrefKeys::strengthcoin, PrefDefaults::strengthcoin);
    barValue = Prefs::GetInt(PrefKeys::barvalue, PrefDefaults::barvalue);
    levelPrefNo = Prefs::GetInt(PrefKeys::levelnumber, PrefDefaults::levelnumber);
    healthLvl = Prefs::GetInt(PrefKeys::healthlevel, kDefaultUpgradeLevel);
    strengthLvl = Prefs::GetInt(PrefKeys::strengthlevel, kDefaultUpgradeLevel);
    genderPref = Prefs::GetInt(PrefKeys::genders, 0);
    rateUsPref = Prefs::GetInt(PrefKeys::rateus, 0);
    progressImgPref = Prefs::GetInt(PrefKeys::progressImg, 0);
}

// The order matters. The links come first because the remap values need the character manager to
// know the body shape, and the layout needs the fighter. Run earlier, those steps would find unset
// links and quietly take their fallback path.
void InGameUI::Start() {
    TakeSingletons();
    ComputeRemapValues();
    LayOutStartScreen();
    ShowHeaderTexts();
    CheckUpgrade();
    SendMissionStarted();
    ActivegenderButton();
    RateUsMethod();
}

void InGameUI::TakeSingletons() {
    enemyInstance = level::Opponent();
    gM = level::Manager();
    PlayerInstance = level::Fighter();
    cManager = Charactermanager::Instance;
    aManager = level::Sound();
    barinstance = BarMeter::instance;
}

// One flag serves both fighters, so the enemy's maximum also follows the shape of the player's
// current character.
void InGameUI::ComputeRemapValues() {
    const bool boy = BoyActive();
    enemyMaxRemapValue = FightHealth::ShapeMaximum(enemyHealth, enemyExtraHealth, boy);
    playerMaxRemapValue = FightHealth::ShapeMaximum(playerPrefHealth, playerPrefExtraHealth, boy);
}

void InGameUI::LayOutStartScreen() {
    walkingPlayer = engine::FindObjectOfType<Walking_Player>();

    LoadEnemyHealth();
    if (onlyFighting) {
        // The bars take their maximum from the fighter's total health, which the fighter sets
        // at its own start; that start may come after ours, so hand the value over first.
        if (PlayerInstance) PlayerInstance->player_total_health = static_cast<float>(playerPrefHealth);
        // Must follow the assignment above, or the bar could take its maximum from a total that is
        // not set yet.
        LoadPlayerHealth();
    }

    // Hides the help from level 2 on; on level 1 it is left as the scene has it.
    if (levelPrefNo >= 2 && help) help->SetActive(false);

    if (CharNam && !Names.empty())
        CharNam->text = Names[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(Names.size())))];

    const int hairSelect = Prefs::GetInt(PrefKeys::hairselect, 0);
    // A stored index outside the list leaves the picture unchanged: with four images, 0 to 3 are
    // accepted. The sign is tested before the cast to an unsigned type.
    if (playerHeader && hairSelect >= 0 && static_cast<std::size_t>(hairSelect) < headerPlayerImage.size())
        playerHeader->sprite = headerPlayerImage[static_cast<std::size_t>(hairSelect)];

    LevelProgressupdate();
    SetUpgradeHints();

    // Without a fighter this counts as an ordinary fight. The two enemy pictures get opposite
    // states, so one replaces the other.
    const bool bonusFight = PlayerInstance && PlayerInstance->isBonus;
    if (enemyrHeader_rawImage) enemyrHeader_rawImage->SetActive(!bonusFight);
    if (enemyrHeader) enemyrHeader->gameObject().SetActive(bonusFight);

    engine::Screen::SetSleepTimeout(engine::SleepTimeout::NeverSleep);
}

// Writes the header once from the fields read in Awake. Of these texts, Update rewrites just the
// coins, so code that changes another value must refresh its text itself.
void InGameUI::ShowHeaderTexts() {
    if (totalHealthText) totalHealthText->text = engine::IntText(playerPrefHealth);
    if (totalStrengthText) totalStrengthText->text = engine::IntText(barValue);
    if (coinText) coinText->text = engine::IntText(coins);
    if (levelNumber) levelNumber->text = "LEVEL " + engine::IntText(levelPrefNo);
    if (healthCoinText) healthCoinText->text = engine::IntText(healthCoin);
    if (strengthCoinText) strengthCoinText->text = engine::IntText(StrengthCoin);
}

void InGameUI::Update() {
    // Rewritten on each frame, so a change to the coins field shows without the code that made it
    // touching the text.
    if (coinText) coinText->text = engine::IntText(coins);
    if (gM && gM->startFighting) {
        EnemyBlendFunction();
        PlayerBlendFunction();
    }
    // The fraction is cut off, not rounded: a slider at 99.9 reads 99, so the number does not
    // reach the maximum before the slider does.
    if (healthShowNo && healthShowSlider)
        healthShowNo->text = engine::IntText(engine::TruncateToInt(healthShowSlider->value()));
    SideBar();
}

// Fills the side gauge with the slider's share of its maximum: 50 of 200 gives 0.25. Update calls
// it after the number is written, and both read the same slider.
void InGameUI::SideBar() {
    if (!sideBarImage || !healthShowSlider) return;
    const float maximum = healthShowSlider->maxValue();
    // A display without a range shows an empty gauge rather than dividing by zero.
    const float fill = maximum != 0.0f ? healthShowSlider->value() / maximum : 0.0f;
    sideBarImage->SetFillAmount(fill);
    // The exact comparison works because a finite non-zero value divided by itself is exactly 1;
    // 199 of 200 gives 0.995 and is not full. At full the heart object is hidden and its animation
    // enabled, and below full the reverse.
    const bool full = fill == 1.0f;
    if (heart) heart->SetActive(!full);
    if (heartAnim) heartAnim->SetEnabled(full);
}

// Answers false when there is no character manager, so the remap values then use the girl's shape.
bool InGameUI::BoyActive() const { return cManager && cManager->isMale; }
