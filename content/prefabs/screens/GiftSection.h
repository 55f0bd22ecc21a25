#pragma once
#include "content/prefabs/screens/InterfaceSections.h"

// The later fight-only levels give a star (epic) dress, the first ones a trendy (rare) one.
inline constexpr int kFirstEpicGiftScene = 21;
bool GiftOffersEpicDress(int sceneIndex);

// The dress gift screens' content (offer figure, video, claim and no-thanks buttons) inside the
// gift panels the outcome section made.
void BuildGiftSection(InterfaceContext& context);

// The hair gift meter's look inside its win-screen node: the target style's icon filling up from
// below over its dim copy, and the percentage. The boy's meter when `boy`.
void BuildHairGiftMeter(engine::GameObject& meter, bool boy);
// The hair gift's components on both meters and the unlock panel a full meter opens.
void BuildHairGiftSection(InterfaceContext& context);
