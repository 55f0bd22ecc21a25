#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "engine/audio/AudioClipGenerator.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/audio/StereoPan.h"
#include "engine/core/GameObject.h"
#include "tests/support/TestWorld.h"

using namespace engine;

TEST(StereoPan, ASoundPansByWhereItSitsInTheListenersView) {
    const glm::quat ahead(1.0f, 0.0f, 0.0f, 0.0f);  // looking down +z, +x on the right
    const glm::quat turned = glm::angleAxis(glm::radians(180.0f), glm::vec3(0.0f, 1.0f, 0.0f));
    const glm::vec3 ears{0.0f, 2.0f, -5.0f};
    struct Case {
        glm::vec3 point;
        glm::quat look;
        float least, most;
    } const cases[] = {
        {{0.0f, 0.0f, 5.0f}, ahead, -0.01f, 0.01f},    // straight ahead: the middle
        {{1.0f, 2.0f, 5.0f}, ahead, 0.1f, 0.3f},       // a little right, far off: a little right
        {{1.0f, 2.0f, -4.0f}, ahead, 0.7f, 0.8f},      // as far right, close by: nearly all right
        {{-3.0f, 2.0f, 5.0f}, ahead, -0.8f, -0.5f},    // off to the left
        {{-99.0f, 2.0f, 5.0f}, ahead, -0.8f, -0.8f},   // never wholly in one ear
        {{1.0f, 2.0f, -15.0f}, turned, -0.3f, -0.1f},  // the listener turned round: right is left
        {ears, ahead, 0.0f, 0.0f},                     // at the ear itself
    };
    for (const Case& c : cases) {
        const float pan = StereoPan(c.point, ears, c.look);
        EXPECT_GE(pan, c.least) << c.point.x << "," << c.point.z;
        EXPECT_LE(pan, c.most) << c.point.x << "," << c.point.z;
    }
}

// A placed source tells the backend its pan as it plays, follows its object or point, and a
// centred one goes back to the middle; sources nobody placed never pan.
TEST(StereoPan, PlacedSourcesPanAndFollowWhatTheyArePlacedOn) {
    AudioSource* fighter = nullptr;
    AudioSource* pickup = nullptr;
    AudioSource* music = nullptr;
    GameObject* ring = nullptr;
    auto world = TestWorld::WithScene([&](Scene& s) {
        s.Create("Main Camera")->AddComponent<AudioListener>();
        ring = s.Create("fighter");
        fighter = ring->AddComponent<AudioSource>();
        pickup = s.Create("pickup")->AddComponent<AudioSource>();
        music = s.Create("music")->AddComponent<AudioSource>();
    });
    auto clip = AudioClipGenerator::Tone("beep", 440.0f, 5.0f);
    for (AudioSource* s : {fighter, pickup, music}) s->SetClip(clip);
    NullAudioBackend& backend = *world->engine().GetSystem<AudioSystem>().nullBackend();
    auto heardPan = [&](const AudioSource* s) { return backend.voice(s->voiceId())->pan; };

    ring->transform.SetPosition({-2.0f, 0.0f, 4.0f});
    fighter->FollowObject();
    fighter->Play();
    pickup->PlaceAt({2.0f, 0.0f, 4.0f});
    pickup->Play();
    music->transform().SetPosition({5.0f, 0.0f, 1.0f});
    music->Play();
    world->Step();
    EXPECT_LT(heardPan(fighter), -0.3f);
    EXPECT_GT(heardPan(pickup), 0.3f);
    EXPECT_FLOAT_EQ(heardPan(music), 0.0f) << "not placed: centred wherever its object is";

    ring->transform.SetPosition({2.0f, 0.0f, 4.0f});
    world->Step();
    EXPECT_GT(heardPan(fighter), 0.3f) << "followed its object across";
    pickup->Centre();
    EXPECT_FLOAT_EQ(heardPan(pickup), 0.0f);
    EXPECT_FLOAT_EQ(pickup->pan(), 0.0f);
}
