// Level outcome and progression: the win and loss screens, Next and Retry, the progress strip,
// the rate-us offer and the settings popups. Empty until the level outcome work fills them.
#include "game/ui/InGameUI.h"

void InGameUI::win() {}
void InGameUI::lose() {}
void InGameUI::OnNextButtonpress() {}
void InGameUI::OnRetryButtonpress() {}
void InGameUI::OpenSettingsPopUp() {}
void InGameUI::PrivacySettingsButtonClick() {}
void InGameUI::TermsOfUseButtonClick() {}
void InGameUI::PrivacyPolicyButtonClick() {}
void InGameUI::ShowRateUsPopUpAfterLevel() {}
void InGameUI::RateUsButtonClick() {}
void InGameUI::PP() {}
void InGameUI::LevelProgressupdate() {}
void InGameUI::RateUsMethod() {}
