#pragma once

#include <memory>

// Turns marked scene objects (`ConvertToEntity`) into entities of the level's world. It is an application static,
// `Application::Get().GetStatic<EcsConversion>()`, and holds at most one current world, which it borrows:
//
//     conversion.ConvertScene(world);   // the level is built: its marked objects become entities
//     ...                               // objects made later are converted as they start
//     conversion.ClearWorld();          // before the level's world is destroyed and freed
//
// Between `ClearWorld` and the next `ConvertScene` new markers wait unconverted, and `ConvertScene` converts them
// with the rest. A world that `Destroy` has ended is treated as no world until it is replaced: nothing is added to
// it. The owner must call `ClearWorld` (or set the next world) before it frees a world, since that is the only way
// the conversion learns of it. Main thread only.
namespace Engine {

class ConvertToEntity;
class EcsWorld;

class EcsConversion {
public:
    EcsConversion() = default;
    EcsConversion(const EcsConversion&) = delete;
    EcsConversion& operator=(const EcsConversion&) = delete;

    // Makes `world` the current world, forgetting any other, and converts every marker in the loaded scenes that is
    // active, enabled and not yet converted into it. Calling it again with the current world converts only those
    // that have not been. Throws InvalidOperationError when the world was destroyed.
    void ConvertScene(EcsWorld& world);
    // Forgets the current world: no marker converts into it or reaches it any more.
    void ClearWorld() { _world.reset(); }
    // The world markers convert into now; null when there is none or it was destroyed.
    [[nodiscard]] EcsWorld* GetWorld() const;

private:
    friend class ConvertToEntity;

    // Converts the marker when it is waiting and there is a world to convert into.
    void TryConvert(ConvertToEntity& marker);

    // Does not own the world: the pointer shares the life of a token of its own, so that the markers' weak copies
    // expire the moment the conversion lets go of the world.
    std::shared_ptr<EcsWorld> _world;
};

}  // namespace Engine
