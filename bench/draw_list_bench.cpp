// Cost of the SDL-free half of a frame's drawing (projection, culling, shading, painter's sort)
// on a level-sized scene: a 9 x 7 hex map, a warrior on every hex, one outlined, and a burst of
// particles, seen by a tilted perspective camera.
#include "Models/HexPrism.h"
#include "Models/WarriorModel.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawListBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Outline.h"
#include "engine/render/ParticleSystem.h"

#include <benchmark/benchmark.h>
#include <glm/gtc/quaternion.hpp>

namespace {

constexpr int kColumns = 9;
constexpr int kRows = 7;
constexpr float kSpacing = 16.0f;

// Fills the world with 63 hexes and their warriors, the effect and the camera. The returned camera
// sits on an object created in this world, so the reference must not outlive it.
Engine::Camera& BuildLevel(Engine::World& world) {
    auto hex = Models::HexPrism::Build();
    Engine::Material figure(Engine::Color(0.2f, 0.4f, 0.9f, 1)), metal(Engine::Color(0.8f)), wood(Engine::Color(0.4f));
    const auto warrior = Models::WarriorModel::Meshes::Make();
    for (int column = 0; column < kColumns; ++column) {
        for (int row = 0; row < kRows; ++row) {
            // Columns stand 0.866 of a spacing apart and odd ones shift by half a spacing, which
            // keeps adjacent hexes equally distant: column 1, row 0 lands near (13.86, 0, 8), 16
            // from the origin.
            glm::vec3 position{column * kSpacing * 0.866f, 0, row * kSpacing + (column % 2) * kSpacing * 0.5f};
            auto& node = world.CreateObject("Node");
            node.GetTransform().SetPosition(position);
            node.AddComponent<Engine::MeshRenderer>(hex);
            auto& unit = world.CreateObject("Unit", &node);
            unit.GetTransform().SetLocalScale(glm::vec3(4.5f));
            Models::WarriorModel::Build(unit, warrior, figure, metal, wood);
            if (column == 0 && row == 0) unit.AddComponent<Engine::Outline>();
        }
    }
    auto& effect = world.CreateObject("Effect");
    Engine::ParticleSettings burst;
    burst.bursts = {{0.0f, 64}};
    effect.AddComponent<Engine::ParticleSystem>(burst).Play();
    auto& cameraObject = world.CreateObject("Camera");
    cameraObject.GetTransform().SetPosition({kColumns * kSpacing * 0.43f, 140, -40});
    // A positive turn about x swings the +z axis down towards -y, from a point above and in front
    // of row 0.
    cameraObject.GetTransform().SetRotation(glm::angleAxis(glm::radians(62.0f), glm::vec3(1, 0, 0)));
    auto& camera = cameraObject.AddComponent<Engine::Camera>();
    camera.SetFieldOfView(70.0f);
    return camera;
}

void BM_BuildLevelDrawList(benchmark::State& state) {
    Engine::World world;
    Engine::Camera& camera = BuildLevel(world);
    // Builder and list outlive the iterations, so storage they keep carries over instead of being
    // set up anew each time.
    Engine::DrawListBuilder builder;
    Engine::DrawList list;
    for (auto _ : state) {
        // The world is never stepped here, so each iteration draws the same unchanged scene.
        builder.Build(world, camera, list);
        benchmark::DoNotOptimize(list.vertices.data());
    }
    // Read once after the loop: the count from the last build, not a sum.
    state.counters["triangles"] = static_cast<double>(list.TriangleCount());
}
BENCHMARK(BM_BuildLevelDrawList)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
