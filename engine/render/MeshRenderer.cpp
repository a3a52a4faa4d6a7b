// Mesh and material slots of a renderer.
#include "engine/render/MeshRenderer.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>

namespace Engine {

// Keeps the material list at least as long as the mesh's slot count: construction and SetMesh grow
// it, SetMaterial extends it on demand, and nothing here shrinks it. A reference from GetMaterial
// can dangle once either setter grows the list.
MeshRenderer::MeshRenderer(std::shared_ptr<const Mesh> mesh, const Material& material)
    : _materials(mesh ? std::max<size_t>(mesh->SlotCount(), 1) : 1, material) {
    SetMesh(std::move(mesh));
}

void MeshRenderer::SetMesh(std::shared_ptr<const Mesh> mesh) {
    _mesh = std::move(mesh);
    if (_mesh && _materials.size() < _mesh->SlotCount()) _materials.resize(_mesh->SlotCount());
}

Material& MeshRenderer::GetMaterial(size_t slot) {
    return const_cast<Material&>(std::as_const(*this).GetMaterial(slot));
}

const Material& MeshRenderer::GetMaterial(size_t slot) const {
    if (slot >= _materials.size())
        throw std::out_of_range("MeshRenderer on '" + GetGameObject().Name() + "' has no material " +
                                std::to_string(slot));
    return _materials[slot];
}

void MeshRenderer::SetMaterial(size_t slot, const Material& material) {
    // Slots skipped over get default materials: setting slot 3 on a list of one also creates slots
    // 1 and 2.
    if (slot >= _materials.size()) _materials.resize(slot + 1);
    _materials[slot] = material;
}

}  // namespace Engine
