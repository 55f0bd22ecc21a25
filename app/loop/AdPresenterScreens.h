#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class GameObject;
class LocalSdk;
class Text;
}  // namespace engine

// The local SDK's own screens, drawn through the UI model: the privacy-settings dialog (with
// links to the privacy policy and the terms of use), those two pages, and the rate-us popup.
// Each screen the SDK records as shown opens here on top of the ones already open; its close
// button ("CloseScreen") goes back to the one beneath. The pages themselves also open in the
// browser (the SDK does that); this screen says where. Drawn below the ad overlay, above the game.
class AdPresenterScreens : public engine::Component {
public:
    static constexpr int kSortingOrder = 999;
    static constexpr float kWidth = 460.0f;  // the card's; its height follows the screen's rows

    // The SDK whose screens this shows; it must outlive the engine.
    engine::LocalSdk* sdk = nullptr;

    // Names of the open screens, bottom first ("privacySettings", "privacyPolicy", "termsOfUse",
    // "rateUsPopup"); the last one is on top.
    const std::vector<std::string>& openScreens() const { return open_; }
    bool showing() const { return !open_.empty(); }
    // Closes the top screen; false when none is open.
    bool CloseTop();

    // Every text these screens show, in English (the addresses they add excepted).
    static std::vector<std::string> Texts();

    void Awake() override;
    void LateUpdate() override;

private:
    void Build();
    // Opens every screen the SDK recorded since the last look.
    void TakeNewScreens();
    void Refresh();

    std::vector<std::string> open_;
    // Shown screens already taken from the SDK's record; screens asked for before the overlay was
    // installed still open.
    std::size_t taken_ = 0;
    std::size_t shownOpenCount_ = 0;  // what the UI shows now, to rebuild only on change
    std::string shownTop_;

    engine::Ref<engine::GameObject> canvas_;
    engine::Ref<engine::Text> titleText_;
    engine::Ref<engine::GameObject> panel_;
    engine::Ref<engine::Text> bodyText_;
    engine::Ref<engine::Text> linkText_;  // where a page opens
    engine::Ref<engine::Button> policyButton_;
    engine::Ref<engine::Button> termsButton_;
    engine::Ref<engine::Button> rateButton_;
    engine::Ref<engine::Button> closeButton_;
    engine::Ref<engine::Text> closeCaption_;
};
