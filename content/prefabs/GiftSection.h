#pragma once
#include "content/prefabs/InterfaceSections.h"

// The dress gift screens' content (offer figure, video, claim and no-thanks buttons) inside the
// gift panels the outcome section made.
void BuildGiftSection(InterfaceContext& context);
