#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/shop/HairGiftTarget.h"

class HairUnlockingBase;

// The hair gift meter on the win screen: each showing fills it a step toward one locked epic
// hair style, whose icon it shows; full, it opens the unlock panel. The girl and boy meters
// differ only in the keys and step their thin subclasses supply.
class HairGiftFillBase : public engine::Component, public HairGiftTarget {
public:
    struct Keys {
        float fillStep;
        std::string fillKey;       // the accumulated fill
        std::string targetKey;     // the style the meter fills toward
        std::string unlockPrefix;  // epic hair unlock flags
    };

    engine::Ref<engine::GameObject> hairItemUnlockPanel;
    engine::Ref<engine::Text> hairLoaderText;
    engine::Ref<engine::Image> hairFiller;
    engine::Ref<engine::Image> hairFillerBg;
    engine::Ref<engine::GameObject> nextButton;
    engine::Ref<HairUnlockingBase> hairUnlocking;
    int totalUnlocked = 0;
    int randomUnlockedHair = 0;

    void Start() override;
    void Update() override;

    void Genarate_RandomNewItem() override;
    void Hair_Filling();
    void FillingDone();

    const Keys& keys() const { return Config(); }
    // The epic styles still locked, in index order.
    std::vector<int> LockedStyles() const;

protected:
    virtual const Keys& Config() const = 0;

private:
    void ShowTarget();
    void NothingLeftToFill();
};
