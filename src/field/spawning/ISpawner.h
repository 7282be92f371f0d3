#pragma once

#include <string>
#include <variant>

// A package standing on a cell that turns into what it holds. Its save keeps one parameter beside its content kind:
// the tier of a unit or tool, the Pills of an upgrade-currency spawner (both whole numbers), or the coins of a
// soft-currency spawner as decimal text (they go beyond 64 bits). The restore hands it back to the spawning system.
namespace Gameplay {

using SpawnerSaveParam = std::variant<int, std::string>;

class ISpawner {
public:
    virtual ~ISpawner() = default;

    [[nodiscard]] virtual SpawnerSaveParam GetSaveParam() const = 0;
    // Whether this is the field's special spawner, which holds the special clock while it stands.
    [[nodiscard]] virtual bool IsSpecialSpawner() const = 0;
};

}  // namespace Gameplay
