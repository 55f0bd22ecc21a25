#pragma once

// A character's hair gift meter as the shop sees it: the shop's epic hair panel asks it to pick
// a new target style. The girl's and the boy's meters (HairGiftFillBase, game/rewards) are the
// ones; the shop knows only this.
class HairGiftTarget {
public:
    // The boy's meter (else the girl's).
    virtual bool ForBoy() const = 0;
    virtual void Genarate_RandomNewItem() = 0;

protected:
    ~HairGiftTarget() = default;
};
