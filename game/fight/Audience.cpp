/*
 * Hides one crowd variant and then shows a random one, in that order, so that a draw of the hidden
 * variant still leaves a crowd visible.
 */
#include "game/fight/Audience.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"

void Audience::Start() {
    engine::GameObject* variants = gameObject().child(0);
    if (!variants || variants->childCount() == 0) return;
    if (engine::GameObject* laidOut = variants->child(1)) laidOut->SetActive(false);
    const int r = engine::Random::Range(0, static_cast<int>(variants->childCount()));
    variants->child(static_cast<std::size_t>(r))->SetActive(true);
}
