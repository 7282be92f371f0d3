#pragma once

#include "data/enums/CardType.h"
#include "engine/core/Ref.h"
#include "engine/di/Inject.h"
#include "engine/scene/Component.h"
#include "engine/views/UiWindowListener.h"

// The card collection ("Cards"): every card of the catalogue, in catalogue order, as an interactive tile in one of
// three groups: found, opened but not found yet, and locked until a later zone; over them "found/all". It sits on the
// collection view's object and hears the view: the groups are made anew each time the view begins to show, and while
// it is on screen a card's tier step redraws that card's tile (`CardsController::OnNeedUpgradeCardView`). A group
// without tiles is left out of the list. The scroll view's content takes the height of the groups, and the list
// opens at its top.
namespace Engine {
class ScrollRect;
class Text;
template <class T>
class Fields;
}  // namespace Engine

namespace Utilities {
class ForceRebuildChildLayouts;
}

namespace Gameplay {

class CardsController;
class CardsGroup;
class CardsSettings;

class CardsView final : public Engine::Component, public Engine::UiWindowListener {
public:
    static void DescribeFields(Engine::Fields<CardsView>& fields);

    void OnShow();
    void OnHide();
    [[nodiscard]] bool IsShowing() const { return _isShowing; }

    void OnWindowShowing(Engine::UiWindow& window) override;
    void OnWindowHidden(Engine::UiWindow& window) override;

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    void OnNeedUpgradeCardView(CardType type);
    [[nodiscard]] CardsGroup& GetGroup(const Engine::Ref<CardsGroup>& group, const char* name) const;
    void FitContent();

    Engine::Inject<CardsSettings> _cardsSettings;
    Engine::Inject<CardsController> _cardsController;

    Engine::Ref<Utilities::ForceRebuildChildLayouts> _forceRebuildChildLayouts;
    Engine::Ref<CardsGroup> _foundGroup;
    Engine::Ref<CardsGroup> _notFoundGroup;
    Engine::Ref<CardsGroup> _closedGroup;
    Engine::Ref<Engine::Text> _foundCountText;
    Engine::Ref<Engine::ScrollRect> _scrollRect;
    bool _isShowing = false;
};

}  // namespace Gameplay
