#include "content/prefabs/screens/LevelInterfacePrefab.h"

#include <vector>

#include "content/prefabs/scene/SharedClips.h"
#include "content/prefabs/screens/GiftSection.h"
#include "content/prefabs/screens/InterfaceSections.h"
#include "content/prefabs/shop/ShopSection.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/WidgetBuilder.h"
#include "game/ui/InGameUI.h"

InGameUI* BuildLevelInterface(engine::Scene& scene, const InterfaceLinks& links, LinkResolver& resolve) {
    engine::GameObject* canvas = scene.Create("Canvas");
    WidgetBuilder::RootCanvas(*canvas);
    auto* ui = canvas->AddComponent<InGameUI>();
    // The timing bar plays its stop sound on the interface's own audio source.
    canvas->AddComponent<engine::AudioSource>()->SetClip(SharedClip("barStop"));
    ui->onlyFighting = links.onlyFighting;
    ui->player = links.fighter;
    ui->startCam = links.startCam;

    InterfaceContext context{*canvas, *ui, links, resolve};
    BuildRunSection(context);
    BuildHeaderSection(context);
    BuildStartSection(context);
    BuildFightSection(context);
    BuildOutcomeSection(context);
    BuildGiftSection(context);
    BuildShopSection(context);
    BuildPopupSection(context);
    // The run's health display and the progress strip stay out of the open shop, whose preview
    // fills the top; the strip also gives way to the run's distance bar, keeping the band where
    // far gates come into view clear.
    engine::GameObject* shop = context.Find(SectionLinks::shop);
    if (shop && ui->healthShowSlider)
        if (engine::GameObject* display = ui->healthShowSlider->gameObject().parent())
            WidgetBuilder::HideWhile(*display, {shop});
    if (engine::GameObject* strip = context.Find(SectionLinks::strip)) {
        std::vector<engine::Ref<engine::GameObject>> covers;
        if (shop) covers.emplace_back(shop);
        // Only a level with a run has the distance bar.
        if (links.hasRun)
            if (engine::GameObject* run = context.Find(SectionLinks::runProgress)) covers.emplace_back(run);
        WidgetBuilder::HideWhile(*strip, covers);
    }
    FillInterfaceContent(*ui);
    return ui;
}
