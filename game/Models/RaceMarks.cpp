// Six small flat shapes on the hex's ring, wound as the hex's own top faces are.
#include "Models/RaceMarks.h"

#include <glm/trigonometric.hpp>

namespace Models {

namespace {
constexpr float LIFT = 0.05f;   // above the hex's top face, so the marks draw over it
constexpr int DOT_SIDES = 10;   // round enough at the size a corner mark is drawn

// The middle of the ring at corner `i`, and the unit vector from the hex centre to it.
glm::vec3 CornerDirection(int i) {
    const float angle = glm::radians(60.0f * static_cast<float>(i));
    return {glm::cos(angle), 0.0f, glm::sin(angle)};
}

// A flat fan around `centre` through `rim` (counter-clockwise in the hex's own corner order).
void AddFan(Engine::Mesh& mesh, const glm::vec3& centre, const std::vector<glm::vec3>& rim) {
    const uint32_t middle = mesh.AddVertex(centre);
    std::vector<uint32_t> around;
    for (const glm::vec3& point : rim) around.push_back(mesh.AddVertex(point));
    for (size_t i = 0; i < around.size(); ++i) mesh.AddTriangle(middle, around[(i + 1) % around.size()], around[i]);
}
}  // namespace

std::shared_ptr<const Engine::Mesh> RaceMarks::Dots(const HexPrismShape& hex) {
    auto mesh = std::make_shared<Engine::Mesh>("RaceDots");
    const float ring = (hex.outerRadius + hex.innerRadius) * 0.5f;
    const float radius = (hex.outerRadius - hex.innerRadius) * 0.42f;
    for (int corner = 0; corner < 6; ++corner) {
        const glm::vec3 centre = CornerDirection(corner) * ring + glm::vec3(0.0f, LIFT, 0.0f);
        std::vector<glm::vec3> rim;
        for (int side = 0; side < DOT_SIDES; ++side) {
            const float angle = glm::radians(360.0f * static_cast<float>(side) / DOT_SIDES);
            rim.push_back(centre + radius * glm::vec3(glm::cos(angle), 0.0f, glm::sin(angle)));
        }
        AddFan(*mesh, centre, rim);
    }
    return mesh;
}

std::shared_ptr<const Engine::Mesh> RaceMarks::Spikes(const HexPrismShape& hex) {
    auto mesh = std::make_shared<Engine::Mesh>("RaceSpikes");
    const float width = (hex.outerRadius - hex.innerRadius) * 0.55f;
    for (int corner = 0; corner < 6; ++corner) {
        const glm::vec3 out = CornerDirection(corner);
        const glm::vec3 across{-out.z, 0.0f, out.x};
        const glm::vec3 lift{0.0f, LIFT, 0.0f};
        const glm::vec3 tip = out * (hex.outerRadius - 0.3f) + lift;
        const glm::vec3 base = out * (hex.innerRadius + 0.2f) + lift;
        const uint32_t a = mesh->AddVertex(base - across * width);
        const uint32_t b = mesh->AddVertex(tip);
        const uint32_t c = mesh->AddVertex(base + across * width);
        mesh->AddTriangle(a, c, b);
    }
    return mesh;
}

}  // namespace Models
