#pragma once
#include <string>

namespace engine {

enum class AdKind { Interstitial, Rewarded };

// What the local SDK is showing, for the renderer to draw over the game.
struct AdDisplay {
    AdKind kind = AdKind::Interstitial;
    std::string location;
    float secondsLeft = 0.0f;
    float secondsTotal = 0.0f;
    // Whether CloseAd ends it now (closing a rewarded video early forfeits the reward).
    bool closable = false;
};

}  // namespace engine
