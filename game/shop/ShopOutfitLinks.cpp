/*
 * Finds the preview and the hair gift meter of one character and wraps them in callbacks, so the
 * shop panels need not know the concrete preview classes. Find maps a category to a preview
 * component and its selecting method; FindGiftNewTarget does the same for the meter. The callbacks
 * hold a Ref and test it on each call. When nothing is found the std::function stays empty, and
 * calling an empty one throws, so callers must test it first.
 */
#include "game/shop/ShopOutfitLinks.h"

#include "engine/core/SceneAccess.h"
#include "game/outfit/Access_showPlayersUI.h"
#include "game/outfit/Boy_Access_showPlayersUI.h"
#include "game/outfit/Boy_Dress_showPlayersUI.h"
#include "game/outfit/Boy_Hair_showPlayersUI.h"
#include "game/outfit/Dress_showPlayersUI.h"
#include "game/outfit/Hair_showPlayersUI.h"
#include "game/shop/HairGiftTarget.h"

namespace {

// The preview component of the character, found in the scene (hidden previews count).
template <typename Girl, typename Boy, typename Base>
Base* Preview(bool boy) {
    if (boy) return engine::FindObjectOfType<Boy>(true);
    return engine::FindObjectOfType<Girl>(true);
}

// Binds a preview to one of its selecting methods through a member pointer, so a single lambda
// serves dresses, hair and accessories.
template <typename Base>
OutfitLink Selecting(Base* preview, void (Base::*select)(const std::string&, int)) {
    if (!preview) return {};
    engine::Ref<Base> ref(preview);
    OutfitLink link;
    link.select = [ref, select](const std::string& type, int index) {
        if (Base* p = ref.get()) (p->*select)(type, index);
    };
    return link;
}

}  // namespace

namespace ShopOutfitLinks {

OutfitLink Find(OutfitCategory category, bool boy) {
    switch (category) {
        case OutfitCategory::Dress:
            return Selecting(Preview<Dress_showPlayersUI, Boy_Dress_showPlayersUI, DressPreviewBase>(boy),
                             &DressPreviewBase::SelectedCharacter);
        case OutfitCategory::Hair:
            return Selecting(Preview<Hair_showPlayersUI, Boy_Hair_showPlayersUI, HairPreviewBase>(boy),
                             &HairPreviewBase::SelectedCharacter);
        case OutfitCategory::Shoes:
        case OutfitCategory::Hats:
        case OutfitCategory::Glasses: {
            // Shoes, hats and glasses share one preview component and differ only in the method
            // chosen below.
            AccessPreviewBase* access = Preview<Access_showPlayersUI, Boy_Access_showPlayersUI, AccessPreviewBase>(boy);
            auto select = category == OutfitCategory::Shoes  ? &AccessPreviewBase::SelectedCharacter_Shoes
                          : category == OutfitCategory::Hats ? &AccessPreviewBase::SelectedCharacter_Hats
                                                             : &AccessPreviewBase::SelectedCharacter_Glasses;
            OutfitLink link = Selecting(access, select);
            // Filled in for shoes and hats too, since the three categories share this branch.
            if (access) {
                engine::Ref<AccessPreviewBase> ref(access);
                link.takeOffGlasses = [ref] {
                    if (AccessPreviewBase* p = ref.get()) {
                        p->DeactiveAll("epic");
                        p->deactiveOthersGalsses();
                    }
                };
            }
            return link;
        }
        case OutfitCategory::None:
            break;
    }
    return {};
}

std::function<void()> FindGiftNewTarget(bool boy) {
    // The first meter of the character in the scene (hidden ones count).
    engine::Component* meter = nullptr;
    for (HairGiftTarget* each : engine::FindObjectsOfType<HairGiftTarget>(true))
        if (each->ForBoy() == boy) {
            // The meter is cast across to Component so that a Ref can hold it, and cast back when
            // called. The search ends at the first meter of the right character, even if this cast
            // gives null.
            meter = dynamic_cast<engine::Component*>(each);
            break;
        }
    if (!meter) return {};
    engine::Ref<engine::Component> ref(meter);
    return [ref] {
        // dynamic_cast of a null pointer gives null, so this one test covers both an empty Ref and
        // a wrong type.
        if (auto* m = dynamic_cast<HairGiftTarget*>(ref.get())) m->Genarate_RandomNewItem();
    };
}

}  // namespace ShopOutfitLinks
