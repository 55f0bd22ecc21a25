#include "game/outfit/walkPrefab.h"

// No effects to play yet: both calls are accepted and do nothing.
void walkPrefab::CharEffect(int /*no*/) {}

void walkPrefab::CollectEffect(bool /*isFood*/, int /*no*/) {}
