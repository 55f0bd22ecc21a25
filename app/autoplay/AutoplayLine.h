#pragma once
#include <cstdint>
#include <string>

// What the built-in player prints after each finished level.
struct LevelResult {
    int level = 0;
    int scene = 0;
    std::string kind;     // normal, fight-only, bonus, fly
    std::string outcome;  // win, lose, fall
    int coins = 0;
    std::int64_t frames = 0;
    float body = 0.0f;  // the body value when the fight began
    int turns = 0;      // the player's turns in the fight
};

// {"type":"level","level":1,"scene":2,"kind":"normal","outcome":"win","coins":100,"frames":4211}
// Given a named skill profile, the line also carries "profile", "body" and "turns".
std::string LevelResultJson(const LevelResult& result, const std::string& profile = {});
