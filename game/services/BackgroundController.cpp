/*
 * Records the banner height the SDK reports, for as long as this controller lives. Awake
 * subscribes only after winning the shared instance, and OnDestroy gives the subscription back to
 * the same SDK.
 */
#include "game/services/BackgroundController.h"

#include "engine/sdk/PublisherSdk.h"
#include "game/shell/PersistentInstance.h"

using engine::PublisherSdk;

void BackgroundController::Awake() {
    if (!ClaimPersistentInstance(Instance, *this)) return;
    if (backgroundImage) backgroundRect = backgroundImage->GetComponent<engine::RectTransform>();

    // Without an SDK at this moment there is no later attempt, and the height stays 0.
    PublisherSdk* sdk = PublisherSdk::Current();
    if (!sdk) return;
    // The handler holds a weak reference: an event after our object is gone does nothing.
    engine::Ref<BackgroundController> self(this);
    bannerSubscription_ = sdk->SubscribeBannerStatus([self](float bannerHeight) {
        if (BackgroundController* controller = self.get()) controller->OnBannerStatusChanged(bannerHeight);
    });
    subscribedSdk_ = sdk;
}

void BackgroundController::OnDestroy() {
    // Zero means never subscribed, as for a copy that lost the claim.
    if (bannerSubscription_ == 0) return;
    if (PublisherSdk* sdk = PublisherSdk::Current(); sdk && sdk == subscribedSdk_)
        sdk->Unsubscribe(bannerSubscription_);
    subscribedSdk_ = nullptr;
    bannerSubscription_ = 0;
}

void BackgroundController::OnBannerStatusChanged(float bannerHeight) { lastBannerHeight_ = bannerHeight; }
