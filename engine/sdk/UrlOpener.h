#pragma once
#include <string>

namespace engine {

// Opens a web page outside the game (the desktop's browser). Returns whether it was handed on.
class UrlOpener {
public:
    virtual ~UrlOpener() = default;
    virtual bool Open(const std::string& url) = 0;
};

}  // namespace engine
