#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/graphics/Material.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"

class AudioManager;
class BarMeter;
class Charactermanager;
class Enemy;
class Gamemanager;
class InGameUI;
class ObjectShake;
class Player;
class UIEffects;
class Walking_Player;

// What the level's pieces know of its interface: the stored values and links the interface
// holds, and the calls they make on it. InGameUI (game/ui) is the one that does them; the run,
// the fight, the services and the shop reach it through this, so none of them depends on the
// interface's own code, which in turn drives all of them.
class LevelInterface : public engine::Component {
public:
    // The level's interface, set at its creation.
    static inline engine::Ref<InGameUI> instance;
    // Set by a loss or a fall off the track and cleared at the next level start. Memory only, so
    // it survives the reload of a retry.
    static inline bool isFail = false;

    // Copies of stored values, read at creation.
    int coins = 0;
    int enemyHealth = 0;
    int enemyExtraHealth = 0;
    int playerPrefHealth = 0;
    int playerPrefExtraHealth = 0;
    int healthCoin = 0;
    int StrengthCoin = 0;
    int barValue = 0;
    int levelPrefNo = 0;
    int healthLvl = 0;
    int strengthLvl = 0;
    int genderPref = 0;
    int rateUsPref = 0;
    int progressImgPref = 0;

    // Level flags and values.
    bool onlyFighting = false;  // scene setting: no run, the level starts in the fight
    float ReducedPHealth = 100.0f;
    float ReducedEHealth = 100.0f;
    float enemyMaxRemapValue = 0.0f;
    float playerMaxRemapValue = 0.0f;
    int loopLevels = 0;
    int levelsequenceNumber = 0;
    int progressNumber = 0;
    int bonusNo = 0;

    // The level's other singletons, taken at scene start.
    engine::Ref<Enemy> enemyInstance;
    engine::Ref<Gamemanager> gM;
    engine::Ref<Player> PlayerInstance;
    engine::Ref<Charactermanager> cManager;
    engine::Ref<AudioManager> aManager;
    engine::Ref<BarMeter> barinstance;
    engine::Ref<Walking_Player> walkingPlayer;
    engine::Ref<Player> fightPlayer;  // written by the fight player at its start

    // Screens.
    engine::Ref<engine::GameObject> header;
    engine::Ref<engine::GameObject> help;
    engine::Ref<engine::GameObject> gamePlayPanel;
    engine::Ref<engine::GameObject> levelRunFailPanel;
    engine::Ref<engine::GameObject> levelwinPanel;
    engine::Ref<engine::GameObject> levelFailPanel;
    engine::Ref<engine::GameObject> bonusItemUnlockPanel;
    engine::Ref<engine::GameObject> boy_bonusItemUnlockPanel;
    engine::Ref<engine::GameObject> girl_hairFillingPanel;
    engine::Ref<engine::GameObject> boy_hairFillingPanel;

    // Fight health bars: the dummy bars follow with a plain tween and their values are the
    // numbers shown.
    engine::Ref<engine::Slider> player_slider;
    engine::Ref<engine::Slider> enemy_slider;
    engine::Ref<engine::Slider> dummyPlayerSlider;
    engine::Ref<engine::Slider> dummyEnemySlider;
    engine::Ref<engine::Text> player_health;
    engine::Ref<engine::Text> enemy_health;

    // Run health display and its side gauge.
    engine::Ref<engine::Slider> healthShowSlider;
    engine::Ref<engine::Text> healthShowNo;
    engine::Ref<engine::Image> sideBarImage;
    engine::Ref<engine::GameObject> heart;
    engine::Ref<engine::Animator> heartAnim;

    engine::Ref<engine::Text> levelNumber;
    engine::Ref<engine::Text> coinText;
    engine::Ref<engine::Text> WincoinText;
    engine::Ref<engine::Text> FailcoinText;

    // Reaction bubble: child 0 carries the reaction image, child 1 the "perfect" mark.
    engine::Ref<engine::GameObject> smile;
    std::vector<engine::Sprite> happySmile;
    std::vector<engine::Sprite> sadSmile;

    std::vector<std::string> Names;
    engine::Ref<engine::Text> CharNam;

    // Fight introduction.
    engine::Ref<engine::GameObject> player;
    std::vector<engine::Ref<engine::GameObject>> ToTurnOn;
    engine::Ref<engine::GameObject> startCam;
    engine::Ref<engine::GameObject> videoUI;
    engine::Ref<engine::GameObject> ShakeText;

    engine::Ref<engine::GameObject> swipeHelp;
    std::vector<engine::Ref<engine::GameObject>> bonusChoice;

    // Portraits.
    std::vector<engine::Sprite> headerPlayerImage;
    engine::Ref<engine::Image> playerHeader;
    engine::Ref<engine::Image> enemyrHeader;
    engine::Ref<engine::GameObject> enemyrHeader_rawImage;
    std::vector<engine::Sprite> whiteEnemyHeader;
    std::vector<engine::Sprite> blackEnemyHeader;
    std::vector<std::shared_ptr<engine::Material>> enemySkins;

    // Character buttons.
    engine::Ref<engine::GameObject> menButton;
    engine::Ref<engine::GameObject> womenButton;

    engine::Ref<engine::Animator> menuNoAds;
    engine::Ref<UIEffects> uiFx;
    std::shared_ptr<const engine::AudioClip> finalSounds;
    engine::Ref<engine::GameObject> shopData;

    // Upgrade buttons.
    engine::Ref<engine::Text> totalHealthText;
    engine::Ref<engine::Text> healthCoinText;
    engine::Ref<engine::GameObject> healthUpgradeObj;
    engine::Ref<engine::GameObject> healthAdsObj;
    std::vector<engine::Ref<engine::GameObject>> healthObjOn;  // entry 2 is the upgrade hint
    std::vector<engine::Ref<engine::GameObject>> healthObjOff;
    engine::Ref<ObjectShake> healthShake;
    engine::Ref<engine::Text> totalStrengthText;
    engine::Ref<engine::Text> strengthCoinText;
    engine::Ref<engine::GameObject> strengthUpgradeObj;
    engine::Ref<engine::GameObject> strengthAdsObj;
    std::vector<engine::Ref<engine::GameObject>> strengthObjOn;  // entry 2 is the upgrade hint
    std::vector<engine::Ref<engine::GameObject>> strengthObjOff;
    engine::Ref<ObjectShake> strengthShake;

    // Progress strip, rate-us panel and the two settings popups.
    engine::Ref<engine::GameObject> groupA;
    engine::Ref<engine::GameObject> groupB;
    engine::Ref<engine::GameObject> RateUsPanel;
    engine::Ref<engine::GameObject> levelProgress;
    std::vector<engine::Sprite> levelprogresSprites;
    engine::Ref<engine::Image> stage1;
    engine::Ref<engine::Image> stage2;

    // The live interface (always an InGameUI) as this type; null when the level has none.
    static LevelInterface* Current();

    // The calls the level's pieces make on the interface.
    virtual void LoadPlayerHealth() = 0;
    virtual void PlayerHealthDecreament(float value) = 0;
    virtual void EnemyHealthDecreament(float value) = 0;
    // Shows the reaction bubble after a timing-bar stop. The sequence runs on the interface, so
    // it outlives the bar being hidden.
    virtual void ActiveCuttingEmoji(const engine::Sprite& sprite, bool isPerfect) = 0;
    virtual void AddChoice() = 0;
    virtual void NoAdsMenu() = 0;
    virtual void ButtonSound() = 0;
    virtual void UpgradeCoin() = 0;
    virtual void ActivegenderButton() = 0;
    // The fight schedules these with Invoke(&LevelInterface::win, delay); InGameUI's overrides
    // share their slots, so IsInvoking(&InGameUI::win) sees the same call.
    virtual void win() = 0;
    virtual void lose() = 0;
};
