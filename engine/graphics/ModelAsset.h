#pragma once
#include <memory>
#include <string>

#include "engine/graphics/SkinnedModel.h"

namespace engine {

// A model file read the first time something asks for it, so runs that never draw it (headless
// ones) never pay for it. A file that cannot be read logs one error line and stays unread.
class ModelAsset {
public:
    explicit ModelAsset(std::string path) : path_(std::move(path)) {}

    const std::string& path() const { return path_; }
    std::shared_ptr<const SkinnedModel> Get() const;
    bool read() const { return tried_; }

private:
    std::string path_;
    mutable std::shared_ptr<const SkinnedModel> model_;
    mutable bool tried_ = false;
};

}  // namespace engine
