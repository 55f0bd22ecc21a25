#pragma once
#include <string>

namespace engine {
class SettingsStore;
}

// Writes the rows of a store's JSON dump (SettingsStore::ToJson: ints as integers, floats with a
// point or an exponent, strings) into `store`, each with its own kind. False with *error, and
// nothing written, for anything else: arrays, objects, null, booleans, numbers past an int or a
// float.
bool RestoreStoreRows(const std::string& json, engine::SettingsStore& store, std::string* error);
