#pragma once

#include <vector>

#include "data/enums/PlayKinds.h"
#include "engine/core/Ref.h"
#include "engine/di/Inject.h"
#include "utilities/sides/SideType.h"
#include "utilities/tables/CachedComponent.h"

// A cell's highlight: at most one framing effect, of one kind, taken from the shared pools and put where this widget
// stands, and arrows, one for each side the template gives, of which at most one shows. The frame goes back to its
// pool when it is replaced or cleared, and when the cell's widget set goes.
namespace Engine {
class ParticleSystem;
class SceneObject;
template <class T>
class Fields;
}  // namespace Engine

namespace Gameplay {

class LevelCellLightningPools;

// One of a cell's arrows: the side it points to and its object.
struct LevelCellArrow {
    Utilities::SideType Side = Utilities::SideType::Center;
    Engine::Ref<Engine::SceneObject> SceneObject;

    static void DescribeFields(Engine::Fields<LevelCellArrow>& fields);
};

class LevelCellLightning final : public Utilities::CachedComponent<LevelCellLightning> {
public:
    // In content: {"type": "LevelCellLightning", "_arrows": [{"Side": "Up", "SceneObject": "ArrowUp"}, ...]}
    static void DescribeFields(Engine::Fields<LevelCellLightning>& fields);

    // Hides the frame and every arrow.
    void Clear();
    void HideArrows();
    // Replaces the frame by one of `type`; `None` leaves no frame.
    void ChangeFrameColor(LevelCellLightningType type);
    // Shows the first arrow of `side` alone; none when the template has no arrow for it.
    void SetSideType(Utilities::SideType side);

protected:
    void OnDestroyed() override;

private:
    void HideFrame();

    Engine::Inject<LevelCellLightningPools> _levelCellLightningPools;

    std::vector<LevelCellArrow> _arrows;
    Engine::Ref<Engine::ParticleSystem> _currentParticle;
};

}  // namespace Gameplay
