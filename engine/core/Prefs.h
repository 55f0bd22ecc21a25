#pragma once
#include <string>
#include <string_view>

#include "engine/core/Engine.h"
#include "engine/store/SettingsStore.h"

namespace engine {

// The game's view of the settings store of the running engine, a facade like Time and Input.
class Prefs {
public:
    static int GetInt(std::string_view key, int defaultValue) { return Store().GetInt(key, defaultValue); }
    static float GetFloat(std::string_view key, float defaultValue) { return Store().GetFloat(key, defaultValue); }
    static std::string GetString(std::string_view key, const std::string& defaultValue) {
        return Store().GetString(key, defaultValue);
    }
    static void SetInt(std::string_view key, int value) { Store().SetInt(key, value); }
    static void SetFloat(std::string_view key, float value) { Store().SetFloat(key, value); }
    static void SetString(std::string_view key, std::string_view value) { Store().SetString(key, value); }
    static void Save() { Store().Save(); }

private:
    static SettingsStore& Store() { return Engine::Current().store(); }
};

}  // namespace engine
