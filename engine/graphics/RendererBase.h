#pragma once
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/graphics/Material.h"

namespace engine {

// What MeshRenderer and SkinnedMesh share: a list of material slots (one per submesh; a slot
// may be empty) and the enabled flag that hides the drawing. The front end draws every
// renderer that isActiveAndEnabled.
class RendererBase : public Component {
public:
    using MaterialList = std::vector<std::shared_ptr<Material>>;

    // The slots as they are, shared with whoever else lists the same materials. Change a slot by
    // copying the list, replacing the entry and handing it back with SetMaterials.
    const MaterialList& materials() const { return materials_; }
    const MaterialList& sharedMaterials() const { return materials_; }
    void SetMaterials(MaterialList materials);
    std::size_t materialCount() const { return materials_.size(); }

    // Slot 0 as shared (null when there is none).
    std::shared_ptr<Material> sharedMaterial() const { return materials_.empty() ? nullptr : materials_[0]; }
    // Puts `material` into slot 0, adding the slot when the list is empty.
    void SetSharedMaterial(std::shared_ptr<Material> material);
    // Slot 0 as this renderer's own copy: the first call replaces the shared material with a
    // copy named "<name> (Instance)", later calls return that copy. Changing it (a scrolling
    // texture offset, a colour) affects this renderer only. Null when slot 0 is empty.
    std::shared_ptr<Material> material();

    // Drawn after the rest of the world, over whatever stands nearer the camera: for things that
    // hang before the lens as part of a screen (a shop's preview stage).
    bool drawOnTop = false;

    // Grows whenever the slots are replaced, so a renderer can cache what it built from them.
    std::uint64_t materialsRevision() const { return revision_; }

private:
    MaterialList materials_;
    std::shared_ptr<Material> instance_;  // the copy material() made, while it sits in slot 0
    std::uint64_t revision_ = 0;
};

}  // namespace engine
