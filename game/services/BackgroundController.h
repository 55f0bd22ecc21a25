#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"

namespace engine {
class PublisherSdk;
}

// Listens for the SDK's banner changes beside the ad manager. The background image meant to sit
// behind the banner is wired but left as it is. The first controller lives for the whole app;
// the copy every level scene brings along removes itself at creation.
class BackgroundController : public engine::Component {
public:
    static inline engine::Ref<BackgroundController> Instance;

    engine::Ref<engine::GameObject> backgroundImage;
    engine::Ref<engine::RectTransform> backgroundRect;  // taken from backgroundImage at creation

    void Awake() override;
    void OnDestroy() override;

    // The banner's height in pixels; the background stays unchanged.
    void OnBannerStatusChanged(float bannerHeight);

    float lastBannerHeight() const { return lastBannerHeight_; }

private:
    // The SDK holding our subscription; compared with the current one before unsubscribing so a
    // replaced SDK is never touched.
    engine::PublisherSdk* subscribedSdk_ = nullptr;
    int bannerSubscription_ = 0;
    float lastBannerHeight_ = 0.0f;
};
