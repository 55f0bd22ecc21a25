// SPDX-License-Identifier: MIT
// Every text a player can meet has an entry in each shipped catalogue, and the catalogues agree
// on what they translate.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "app/loop/AdPresenterScreens.h"
#include "app/window/OverlayTexts.h"
#include "content/i18n/Languages.h"
#include "content/prefabs/screens/LevelInterfacePrefab.h"
#include "engine/core/GameObject.h"
#include "engine/i18n/Catalogue.h"
#include "engine/ui/InputHint.h"
#include "engine/ui/TapTip.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextMesh.h"
#include "game/shell/SceneIndices.h"
#include "game/ui/InGameUI.h"
#include "tests/support/TestWorld.h"

namespace {

void CollectTexts(const engine::GameObject& object, std::set<std::string>* out) {
    if (const auto* text = object.GetComponent<engine::Text>(); text && !text->text.empty()) out->insert(text->text);
    if (const auto* mesh = object.GetComponent<engine::TextMesh>(); mesh && !mesh->text.empty())
        out->insert(mesh->text);
    // Words a hint or a tip puts on its text later: for the keys and a controller, for a locked item.
    if (const auto* hint = object.GetComponent<engine::InputHint>())
        for (const std::string* words : {&hint->keyboard, &hint->pad})
            if (!words->empty()) out->insert(*words);
    if (const auto* tip = object.GetComponent<engine::TapTip>(); tip && !tip->message.empty())
        out->insert(tip->message);
    for (const auto& child : object.children()) CollectTexts(*child, out);
}

// The texts of every scene of the game, shown or kept hidden, once it has run a moment; the
// texts the window and the SDK's screens draw; the gates' titles of every level file.
const std::set<std::string>& PlayerTexts() {
    static const std::set<std::string> texts = [] {
        std::set<std::string> all;
        for (int scene = 0; scene <= SceneIndices::lastLevel; ++scene) {
            TestWorld world;
            if (!world.Boot(scene)) continue;
            world.StepSeconds(1.0f);
            for (const auto& root : world.engine().activeScene()->roots()) CollectTexts(*root, &all);
        }
        // The settings' switches name their state only while shown: both states of each.
        TestWorld settings;
        if (settings.Boot(SceneIndices::firstLevel)) {
            if (engine::GameObject* card = settings.Find("groupB")) card->SetActive(true);
            settings.Step(2);
            CollectTexts(*settings.Find("groupB"), &all);
            settings.PressButton("SoundSwitch");
            settings.PressButton("MusicSwitch");
            CollectTexts(*settings.Find("groupB"), &all);
            // The fight shows one opponent's name, picked at random.
            if (InGameUI::instance) all.insert(InGameUI::instance->Names.begin(), InGameUI::instance->Names.end());
        }
        for (const char* text : OverlayTexts::all) all.insert(text);
        for (const auto& row : kAudioNotices) all.insert(std::begin(row), std::end(row));
        for (const std::string& text : AdPresenterScreens::Texts()) all.insert(text);
        return all;
    }();
    return texts;
}

engine::Catalogue Load(const std::string& language) {
    engine::Catalogue catalogue;
    std::string error;
    EXPECT_TRUE(catalogue.Load((ShippedLanguagesDir() / (language + ".tsv")).string(), &error)) << error;
    return catalogue;
}

TEST(TranslationsTest, ShipsGermanAndSpanishBesideEnglish) {
    const std::vector<std::string> languages = ShippedLanguages();
    for (const char* wanted : {"en", "de", "es"})
        EXPECT_NE(std::find(languages.begin(), languages.end(), wanted), languages.end()) << wanted;
}

TEST(TranslationsTest, EveryPlayerTextHasAnEntryInEachCatalogue) {
    ASSERT_GT(PlayerTexts().size(), 50u) << "the scenes showed too few texts to be the game's";
    for (const std::string& language : ShippedLanguages()) {
        if (language == kSourceLanguage) continue;
        SCOPED_TRACE(language);
        const engine::Catalogue catalogue = Load(language);
        for (const std::string& text : PlayerTexts())
            EXPECT_TRUE(catalogue.Covers(text)) << language << ".tsv has no entry for \"" << text << "\"";
    }
}

TEST(TranslationsTest, CataloguesTranslateTheSameTexts) {
    const std::vector<std::string> languages = ShippedLanguages();
    std::vector<std::string> reference;
    std::string referenceLanguage;
    for (const std::string& language : languages) {
        if (language == kSourceLanguage) continue;
        const std::vector<std::string> sources = Load(language).Sources();
        if (referenceLanguage.empty()) {
            reference = sources;
            referenceLanguage = language;
            continue;
        }
        std::vector<std::string> onlyOne;
        std::set_symmetric_difference(reference.begin(), reference.end(), sources.begin(), sources.end(),
                                      std::back_inserter(onlyOne));
        for (const std::string& text : onlyOne)
            ADD_FAILURE() << "\"" << text << "\" is in one of " << referenceLanguage << ".tsv and " << language
                          << ".tsv only";
    }
}

}  // namespace
