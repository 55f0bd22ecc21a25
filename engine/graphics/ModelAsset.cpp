/*
 * Get keeps its first result, even a failed one: later calls return the same model or null without
 * reading or logging again.
 */
#include "engine/graphics/ModelAsset.h"

#include "engine/graphics/GltfLoader.h"
#include "engine/log/Log.h"

namespace engine {

std::shared_ptr<const SkinnedModel> ModelAsset::Get() const {
    if (tried_) return model_;
    tried_ = true;
    GltfLoadResult result = LoadGltfModelFile(path_);
    if (!result.model) Log::Error("Model not loaded: " + result.error);
    model_ = std::move(result.model);
    return model_;
}

}  // namespace engine
