#include "app/cli/ErrorLine.h"

#include <iostream>

#include "engine/log/Log.h"

int FailWithLine(std::string_view message) {
    std::cerr << "bellybash: " << engine::EscapeControlCharacters(message) << "\n";
    return 2;
}
