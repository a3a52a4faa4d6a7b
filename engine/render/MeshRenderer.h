#pragma once
// Draws a mesh at its object's transform, one material per slot. The materials are this
// renderer's own instances: recolouring them touches no other renderer.
#include "engine/core/Component.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

#include <memory>
#include <vector>

namespace Engine {

class MeshRenderer : public Component {
public:
    MeshRenderer() = default;
    // One material per slot of `mesh`, each a copy of `material`.
    explicit MeshRenderer(std::shared_ptr<const Mesh> mesh, const Material& material = {});

    const Mesh* GetMesh() const { return _mesh.get(); }
    // Sets the mesh and grows the material list to its slot count (new slots are white).
    void SetMesh(std::shared_ptr<const Mesh> mesh);

    // The first material, the one a single-material renderer is recoloured through.
    Material& GetMaterial() { return GetMaterial(0); }
    // Throws std::out_of_range for a slot the renderer does not have.
    Material& GetMaterial(size_t slot);
    const Material& GetMaterial(size_t slot) const;
    size_t MaterialCount() const { return _materials.size(); }
    void SetMaterial(size_t slot, const Material& material);

    bool Visible() const { return _visible; }
    void SetVisible(bool visible) { _visible = visible; }

private:
    std::shared_ptr<const Mesh> _mesh;
    std::vector<Material> _materials;
    bool _visible = true;
};

}  // namespace Engine
