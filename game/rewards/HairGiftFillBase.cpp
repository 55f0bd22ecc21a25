/*
 * Advances the hair gift meter one step per start and opens the unlock panel once it is full.
 * Start settles the target style, sets the bar to the stored fill and calls Hair_Filling, which
 * stores the new fill before animating toward it. FillingDone then reads the stored value, not the
 * bar, to choose between the next button and the unlock panel. Fill and target are kept in the
 * prefs, so progress carries over between showings.
 */
#include "game/rewards/HairGiftFillBase.h"

#include "engine/anim/Tweens.h"
#include "engine/core/Prefs.h"
#include "engine/core/Random.h"
#include "engine/ui/NumberText.h"
#include "game/rewards/HairUnlockingBase.h"

namespace {
constexpr int kStyles = 6;
// Sits below 1 so that rounding in the summed steps cannot cost a showing. Four steps of 0.2 give
// 0.8 and stay short, the fifth gives about 1.0; two steps of 0.35 give 0.7, the third 1.05.
constexpr float kFullAt = 0.95f;
}  // namespace

std::vector<int> HairGiftFillBase::LockedStyles() const {
    std::vector<int> locked;
    for (int i = 0; i < kStyles; ++i)
        if (engine::Prefs::GetInt(keys().unlockPrefix + std::to_string(i), -1) != i) locked.push_back(i);
    return locked;
}

void HairGiftFillBase::Start() {
    // Counted as the number of unlocked styles, so the meter keeps filling while any is locked.
    totalUnlocked = kStyles - static_cast<int>(LockedStyles().size());
    if (totalUnlocked >= kStyles) {
        NothingLeftToFill();
        return;
    }
    // Stays hidden while the bar animates; FillingDone shows it again, unless the meter is full
    // and the unlock panel takes over.
    if (nextButton) nextButton->SetActive(false);
    // A target is pending only while the fill is non-zero. FillingDone resets the fill to 0, so
    // the showing after a full meter draws a new style.
    const int stored = engine::Prefs::GetInt(keys().targetKey, 0);
    const bool storedLocked = engine::Prefs::GetInt(keys().unlockPrefix + std::to_string(stored), -1) != stored;
    // A pending target is kept; one the player has meanwhile unlocked is replaced.
    if (engine::Prefs::GetFloat(keys().fillKey, 0.0f) != 0.0f && storedLocked && stored >= 0 && stored < kStyles) {
        randomUnlockedHair = stored;
        if (HairUnlockingBase* unlocking = hairUnlocking.get()) {
            unlocking->claimCharacter = randomUnlockedHair;
            unlocking->ActiveRandomItem(randomUnlockedHair);
        }
        ShowTarget();
    } else {
        Genarate_RandomNewItem();
    }
    // The meter counts up from where the last showings left it.
    if (hairFiller) hairFiller->SetFillAmount(engine::Prefs::GetFloat(keys().fillKey, 0.0f));
    Hair_Filling();
}

void HairGiftFillBase::Genarate_RandomNewItem() {
    // Drawn among the locked styles only, so the draw always ends.
    const std::vector<int> locked = LockedStyles();
    if (locked.empty()) {
        NothingLeftToFill();
        return;
    }
    const int r = locked[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(locked.size())))];
    // Stored because the claim takes its style from this key.
    engine::Prefs::SetInt(keys().targetKey, r);
    randomUnlockedHair = engine::Prefs::GetInt(keys().targetKey, 0);
    if (HairUnlockingBase* unlocking = hairUnlocking.get()) {
        unlocking->claimCharacter = randomUnlockedHair;
        unlocking->ActiveRandomItem(r);
    }
    totalUnlocked += 1;
    ShowTarget();
}

void HairGiftFillBase::ShowTarget() {
    const std::vector<engine::Sprite>* icons = hairUnlocking ? hairUnlocking->EpicIcons() : nullptr;
    if (!icons || randomUnlockedHair < 0 || static_cast<std::size_t>(randomUnlockedHair) >= icons->size()) return;
    const engine::Sprite& icon = (*icons)[static_cast<std::size_t>(randomUnlockedHair)];
    if (hairFiller) hairFiller->sprite = icon;
    if (hairFillerBg) hairFillerBg->sprite = icon;
}

void HairGiftFillBase::NothingLeftToFill() {
    if (nextButton) nextButton->SetActive(true);
    if (hairItemUnlockPanel) hairItemUnlockPanel->SetActive(false);
    gameObject().SetActive(false);
}

void HairGiftFillBase::Hair_Filling() {
    if (LockedStyles().empty()) return;
    const float fill = engine::Prefs::GetFloat(keys().fillKey, 0.0f) + keys().fillStep;
    // Saved before the animation, so the step counts even if the tween never finishes.
    engine::Prefs::SetFloat(keys().fillKey, fill);
    engine::Image* filler = hairFiller.get();
    // With no bar there is no tween to wait for, so the outcome is settled at once.
    if (!filler) {
        FillingDone();
        return;
    }
    // The callback checks this reference before use, in case the meter is gone when the tween
    // ends.
    engine::Ref<HairGiftFillBase> self(this);
    engine::Tweens::FillAmount(*filler, fill, 1.0f).OnComplete([self] {
        if (HairGiftFillBase* meter = self.get()) meter->FillingDone();
    });
}

void HairGiftFillBase::Update() {
    if (hairLoaderText && hairFiller)
        hairLoaderText->text = engine::IntText(engine::RoundToInt(hairFiller->fillAmount() * 100.0f)) + "%";
}

void HairGiftFillBase::FillingDone() {
    if (engine::Prefs::GetFloat(keys().fillKey, 0.0f) < kFullAt) {
        if (nextButton) nextButton->SetActive(true);
        return;
    }
    // Emptied when the panel opens, not on the claim, so a declined gift also starts over from
    // zero.
    engine::Prefs::SetFloat(keys().fillKey, 0.0f);
    if (hairItemUnlockPanel) hairItemUnlockPanel->SetActive(true);
}
