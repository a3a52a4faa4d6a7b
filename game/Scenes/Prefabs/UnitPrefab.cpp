// Builds the unit object tree: root (Unit, UnitView, Animator, Outline) and the warrior parts.
#include "Scenes/Prefabs/UnitPrefab.h"

#include "Core/UnitEnumNames.h"
#include "Gameplay/Units/Unit.h"
#include "Gameplay/Units/UnitView.h"
#include "Models/WarriorClips.h"
#include "Models/WarriorModel.h"
#include "engine/core/GameObject.h"
#include "engine/render/Animator.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Outline.h"

#include <memory>
#include <string>
#include <vector>

namespace Scenes::Prefabs {

namespace {
// White is only the starting colour of the figure.
const Engine::Material FIGURE_MATERIAL{Engine::Color(1.0f)};
const Engine::Material BLADE_MATERIAL{Engine::Color(0.78f, 0.8f, 0.84f, 1.0f)};
const Engine::Material HILT_MATERIAL{Engine::Color(0.42f, 0.27f, 0.14f, 1.0f)};

void BuildUnit(Engine::GameObject& root, const Models::WarriorModel::Meshes& meshes) {
    auto& animator = root.AddComponent<Engine::Animator>();
    Models::WarriorClips::Install(animator);
    auto& outline = root.AddComponent<Engine::Outline>();
    // A new unit starts with its highlight off; the component exists from the start so that the
    // view can be given a reference to it below.
    outline.SetEnabled(false);
    const auto renderers = Models::WarriorModel::Build(root, meshes, FIGURE_MATERIAL, BLADE_MATERIAL, HILT_MATERIAL);
    // Only the figure's renderers are copied into the list for the view. Those of the blade and
    // hilt are left out, so recolouring this list leaves steel and wood as they are.
    std::vector<Engine::Ref<Engine::MeshRenderer>> figure(renderers.figure.begin(), renderers.figure.end());
    root.AddComponent<Gameplay::Units::Unit>();
    root.AddComponent<Gameplay::Units::UnitView>().SetParts(std::move(figure), animator, outline);
}
}  // namespace

Engine::Prefab UnitPrefab::Create(Core::RaceType race, std::shared_ptr<const Models::WarriorModel::Meshes> meshes) {
    // The recipe captures the shared pointer, so the meshes live as long as any copy of it. It
    // dereferences them unchecked, so `meshes` must not be null when the recipe runs.
    return {"Warrior " + std::string(Core::NameOf(race)),
            [meshes = std::move(meshes)](Engine::GameObject& root) { BuildUnit(root, *meshes); }};
}

void UnitPrefab::AssignTemplates(Services::Data::Characters::CharacterStuff& characterStuff) {
    // Made once per call, before the loops: three archetypes in each of two races give six
    // templates but one mesh set.
    const auto meshes = std::make_shared<const Models::WarriorModel::Meshes>(Models::WarriorModel::Meshes::Make());
    for (auto& race : characterStuff.RaceCollection)
        for (auto& archetype : race.UnitArchetypeCollection)
            if (!archetype.UnitPrefab) archetype.UnitPrefab = Create(race.Type, meshes);
}

}  // namespace Scenes::Prefabs
