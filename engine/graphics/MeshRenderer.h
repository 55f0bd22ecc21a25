#pragma once
#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/graphics/Mesh.h"
#include "engine/graphics/RendererBase.h"

namespace engine {

class SkinnedMesh;

// Draws a static mesh at its object's transform with the renderer's materials.
class MeshRenderer : public RendererBase {
public:
    std::shared_ptr<const Mesh> mesh;

    // A rigid piece worn on a body (a hat on the head, a shoe on a foot): where the body's
    // skeleton moves `followJoint` from its rest, the piece moves with it. Unset, or without a
    // skeleton to follow, the piece stays at its transform.
    Ref<SkinnedMesh> followBody;
    std::string followJoint;
};

}  // namespace engine
