/*
 * Shows a single hair child.
 */
#include "game/outfit/hairScript.h"

#include "engine/core/Prefs.h"
#include "game/outfit/OutfitChildren.h"
#include "game/shell/PrefKeys.h"

void hairScript::Start() { SetHair(engine::Prefs::GetInt(PrefKeys::hairselect, 0)); }

void hairScript::SetHair(int hairNo) {
    // Checked before anything is hidden, so a refused index leaves the present style showing
    // instead of none.
    if (!OutfitChildren::HasItem(hairParent.get(), hairNo, "hairScript")) return;
    OutfitChildren::HideAll(hairParent.get());
    OutfitChildren::Show(hairParent.get(), hairNo);
}
