/*
 * Turns a level's result into one line of JSON, its keys kept in the order they are set here
 * because the object is an ordered_json.
 */
#include "app/autoplay/AutoplayLine.h"

#include <nlohmann/json.hpp>

std::string LevelResultJson(const LevelResult& r, const std::string& profile) {
    nlohmann::ordered_json line;
    line["type"] = "level";
    line["level"] = r.level;
    line["scene"] = r.scene;
    line["kind"] = r.kind;
    line["outcome"] = r.outcome;
    line["coins"] = r.coins;
    line["frames"] = r.frames;
    if (!profile.empty()) {
        line["profile"] = profile;
        line["body"] = r.body;
        line["turns"] = r.turns;
    }
    return line.dump();
}
