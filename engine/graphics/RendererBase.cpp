/*
 * Each way of replacing a slot raises the revision, including the moment material() swaps in its
 * private copy.
 */
#include "engine/graphics/RendererBase.h"

#include <utility>

namespace engine {

void RendererBase::SetMaterials(MaterialList materials) {
    materials_ = std::move(materials);
    ++revision_;
}

void RendererBase::SetSharedMaterial(std::shared_ptr<Material> material) {
    if (materials_.empty())
        materials_.push_back(std::move(material));
    else
        materials_[0] = std::move(material);
    ++revision_;
}

std::shared_ptr<Material> RendererBase::material() {
    if (materials_.empty() || !materials_[0]) return nullptr;
    // Comparing pointers notices when slot 0 has been given another material since the last copy;
    // that one is then cloned in turn.
    if (materials_[0] != instance_) {
        instance_ = materials_[0]->Clone(materials_[0]->name + " (Instance)");
        materials_[0] = instance_;
        ++revision_;
    }
    return instance_;
}

}  // namespace engine
