/*
 * Checks the rules of play and turns the first breach into a sentence. An instance is made before
 * the play it watches: it notes the driver's error count and listens to the log from then on, and
 * the error check needs both. Three of the checks read the JSON state passed in, while the last
 * walks the live grid and scene, so the state has to be taken at the moment of the call for the
 * answers to agree. Data that is absent, as when no level stands, breaks no rule.
 */
#include "support/driver/PlayInvariants.h"

#include <map>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "engine/app/Application.h"
#include "engine/content/EnumNames.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "field/entities/Entity.h"
#include "field/grid/LevelCell.h"
#include "field/grid/LevelGrid.h"
#include "field/level/Level.h"
#include "support/driver/Driver.h"
#include "support/driver/GameProbe.h"

namespace Testing {
namespace {

using Json = nlohmann::ordered_json;

// The member of that name; null when there is none.
const Json& Member(const Json& object, const char* name) {
    // Static, because a reference to it is returned. A default value is JSON null, which fails the
    // string and number tests and loops as an empty list, so the callers need no check for a
    // missing member.
    static const Json none;
    auto found = object.is_object() ? object.find(name) : object.end();
    return found == object.end() ? none : *found;
}

bool IsUnitParcel(const Json& object) {
    std::string content = object.value("content", "");
    return content == "Unit" || content == "UnitAds" || content == "UnitSpecial";
}

// Gone at the end of this frame, or below something that is.
bool IsGoing(const Engine::SceneObject& object) {
    // The parents count too, since an object goes with its ancestors. It can still be found in the
    // scene until the frame ends, after its cell has let go of it.
    for (const Engine::SceneObject* at = &object; at; at = at->GetParent()) {
        if (at->IsDestroyQueued()) return true;
    }
    return false;
}

// Strictly below: an object is not under itself, as the walk begins at the parent.
bool IsUnder(const Engine::SceneObject& object, const Engine::SceneObject& ancestor) {
    for (const Engine::SceneObject* at = object.GetParent(); at; at = at->GetParent()) {
        if (at == &ancestor) return true;
    }
    return false;
}

std::string Describe(Gameplay::Entity& entity) {
    return fmt::format("the {} '{}'", Engine::GetEnumName(entity.GetType()), entity.GetObject().GetName());
}

std::string Describe(const Gameplay::LevelCell& cell) {
    return fmt::format("({}, {})", cell.GetCoordinate().x, cell.GetCoordinate().y);
}

}  // namespace

PlayInvariants::PlayInvariants(Driver& driver) : _driver(driver), _errorsBefore(driver.GetErrorCount()) {
    // The sink holds `this`, so it must be removed before the object dies, and the object cannot
    // be copied. It keeps the first error line and ignores later ones, since the first is the
    // nearest to the cause.
    _sink = Engine::Log::AddSink([this](Engine::Log::Level level, std::string_view line) {
        if (level == Engine::Log::Level::Error && _firstError.empty()) _firstError = line;
    });
}

PlayInvariants::~PlayInvariants() {
    Engine::Log::RemoveSink(_sink);
}

// The order decides which breach is told when several hold at once: a logged error comes before
// its likely effects on the counts and the grid.
std::optional<std::string> PlayInvariants::FindBroken(const Json& state) const {
    if (auto broken = FindNewError(state)) return broken;
    if (auto broken = FindNegativeCurrency(state)) return broken;
    if (auto broken = FindMiscountedUnits(state)) return broken;
    return FindMisplacedObject();
}

std::optional<std::string> PlayInvariants::FindNewError(const Json& state) const {
    uint64_t errors = state.value("errors", uint64_t{0});
    // With 5 errors at the start and 7 in the state, the answer says "2 error lines were logged";
    // with 5 or fewer there is nothing to tell.
    if (errors <= _errorsBefore) return std::nullopt;
    return fmt::format("{} error line{} logged, the first: {}", errors - _errorsBefore,
                       errors - _errorsBefore == 1 ? " was" : "s were", _firstError);
}

std::optional<std::string> PlayInvariants::FindNegativeCurrency(const Json& state) {
    for (const char* name : {"coins", "coinsTotal"}) {
        const Json& amount = Member(state, name);
        // Coins come as decimal text that may be too long for a number type, so the sign is read
        // from the first character and nothing is converted.
        if (amount.is_string() && amount.get<std::string>().starts_with('-'))
            return fmt::format("the {} are {}, below zero", name, amount.get<std::string>());
    }
    for (const char* name : {"pills", "banknotes"}) {
        const Json& amount = Member(state, name);
        if (amount.is_number() && amount.get<double>() < 0)
            return fmt::format("the {} are {}, below zero", name, amount.dump());
    }
    return std::nullopt;
}

std::optional<std::string> PlayInvariants::FindMiscountedUnits(const Json& state) {
    const Json& count = Member(state, "unitsCount");
    if (!count.is_number()) return std::nullopt;
    int units = 0;
    int parcels = 0;
    // A unit still packed in a parcel already counts: 3 units and 1 parcel of units need a count
    // of 4. Parcels with other content are left out.
    for (const Json& object : Member(state, "objects")) {
        std::string type = object.value("type", "");
        if (type == "Unit") ++units;
        if (type == "Spawner" && IsUnitParcel(object)) ++parcels;
    }
    if (count.get<int>() == units + parcels) return std::nullopt;
    return fmt::format("the unit count is {}, but the grid holds {} units and {} parcels of units", count.get<int>(),
                       units, parcels);
}

std::optional<std::string> PlayInvariants::FindMisplacedObject() const {
    auto* grid = GameProbe(_driver.GetApplication()).Find<Gameplay::LevelGrid>();
    Gameplay::Level* level = grid ? grid->GetLevel() : nullptr;
    if (!level || grid->GetCellList().empty()) return std::nullopt;
    // Built from the cells' side, to be compared below with what each entity believes of itself.
    // One entity may fill several cells, hence a list for each.
    std::map<Gameplay::Entity*, std::vector<Gameplay::LevelCell*>> held;
    for (Gameplay::LevelCell* cell : grid->GetCellList()) {
        if (Gameplay::Entity* entity = cell->GetEntity()) held[entity].push_back(cell);
    }

    std::vector<Gameplay::Entity*> entities;
    // Entities are gathered from the scene and not from the cells, as one that lost its cell would
    // be absent from the grid.
    _driver.GetApplication().GetScenes().FindComponents(entities);
    for (Gameplay::Entity* entity : entities) {
        const Engine::SceneObject& object = entity->GetObject();
        // A cell carries an entity of no kind, for its highlight; it stands on nothing.
        if (entity->GetType() == Gameplay::ObjectType::None) continue;
        // An object on its way out may have left its cell already, and one outside this level has
        // no place on its grid, so neither is judged.
        if (IsGoing(object) || !IsUnder(object, level->GetObject())) continue;
        Gameplay::LevelCell* own = entity->GetLevelCell();
        auto cells = held.find(entity);
        if (cells == held.end()) {
            // A dragged unit has left its cell, which it will come back to; the cell stays its own meanwhile.
            bool dragged = own && !own->GetEntity() && object.GetParent() == &own->GetObject();
            // Being held by no cell is allowed in the dragged case alone: the own cell is empty
            // and is still the parent. If another entity has taken that cell, the object is
            // reported here.
            if (!dragged) return fmt::format("{} stands on no cell of the grid", Describe(*entity));
            continue;
        }
        if (!own)
            return fmt::format("{} is held by {} but knows no cell of its own", Describe(*entity),
                               Describe(*cells->second.front()));
        // From here on some cell holds the entity, so the own cell must hold it as well. If A is
        // held by one cell but names another where B stands, both A and B are named.
        if (Gameplay::Entity* other = own->GetEntity(); other && other != entity)
            return fmt::format("two objects claim the cell {}: {} and {}", Describe(*own), Describe(*other),
                               Describe(*entity));
        if (!own->GetEntity())
            return fmt::format("{} is held by {} but takes itself to stand on the empty cell {}", Describe(*entity),
                               Describe(*cells->second.front()), Describe(*own));
    }
    return std::nullopt;
}

}  // namespace Testing
