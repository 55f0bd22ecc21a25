#include "game/outfit/walkPrefab.h"

// The switch effects arrive with the outfit applier work.
void walkPrefab::CharEffect(int /*no*/) {}

void walkPrefab::CollectEffect(bool /*isFood*/, int /*no*/) {}
