#pragma once
#include <string>

namespace engine {

// How the desktop's local SDK behaves. Durations are real seconds.
struct LocalSdkSettings {
    float interstitialSeconds = 2.0f;
    // An interstitial can be closed once it has shown this long.
    float interstitialClosableAfterSeconds = 1.0f;
    // A rewarded video is a short reward card: a few seconds, never a long wait.
    float rewardedSeconds = 3.0f;
    // The desktop shows no stand-in interstitials: a request is recorded and logged, and the game
    // goes on. Set it to draw them as overlays (tests of the overlay itself).
    bool showsInterstitials = false;
    bool interstitialsAvailable = true;
    bool rewardedReady = true;
    // Every rewarded video is closed by the player before its end (and so fails).
    bool rewardedClosedEarly = false;
    bool offerPrivacySettings = true;
    // Headless runs never start a browser; the page addresses are only logged.
    bool headless = false;
    // The pages behind the screens; empty: none (the app sets the game's own installed pages).
    std::string privacyPolicyUrl;
    std::string termsOfUseUrl;
    std::string storePageUrl;
};

}  // namespace engine
