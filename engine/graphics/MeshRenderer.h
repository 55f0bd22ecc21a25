#pragma once
#include <memory>

#include "engine/graphics/Mesh.h"
#include "engine/graphics/RendererBase.h"

namespace engine {

// Draws a static mesh at its object's transform with the renderer's materials.
class MeshRenderer : public RendererBase {
public:
    std::shared_ptr<const Mesh> mesh;
};

}  // namespace engine
