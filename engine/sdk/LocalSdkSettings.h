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
    std::string privacyPolicyUrl = "https://bellybash.example.com/privacy";
    std::string termsOfUseUrl = "https://bellybash.example.com/terms";
    std::string storePageUrl = "https://bellybash.example.com/store";
};

}  // namespace engine
