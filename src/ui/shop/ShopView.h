#pragma once

#include <vector>

#include "data/enums/EconomyKinds.h"
#include "engine/core/Ref.h"
#include "engine/di/Inject.h"
#include "engine/scene/Component.h"
#include "engine/tasks/Task.h"
#include "engine/views/UiWindowListener.h"

// The shop screen: one vertical scroll of three chapters (chests, banknote packs, Pills). Each time the view begins
// to show it scrolls, a frame later, to the chapter the shop state asks for (`ShopController`), and sets the request
// back to the chests; while it is open a request for banknotes scrolls it there at once. It keeps the shop state's
// open flag true from the start of its show to the end of its hide. It sits on the view's object and hears its steps;
// the bus drops its listening by itself when the view is destroyed.
namespace Brennic {
class GlobalEventsSystem;
}

namespace Engine {
class RectTransform;
class ScrollRect;
template <class T>
class Fields;
}  // namespace Engine

namespace Gameplay {

class ShopController;

// A chapter's place in the scrolled content: the point that comes to the top of the view.
struct ShopChapter {
    ShopChapterType Type = ShopChapterType::Containers;
    Engine::Ref<Engine::RectTransform> RectTransform;

    static void DescribeFields(Engine::Fields<ShopChapter>& fields);
};

class ShopView final : public Engine::Component, public Engine::UiWindowListener {
public:
    static void DescribeFields(Engine::Fields<ShopView>& fields);

    void OnShow();
    void OnHide();
    // Turns the open shop to the banknotes.
    void SnapInProcess();

    void OnWindowShowing(Engine::UiWindow& window) override;
    void OnWindowHidden(Engine::UiWindow& window) override;

private:
    Engine::Task<> Snap();
    // Brings the chapter's anchor to the top of the scroll view.
    void ScrollTo(const ShopChapter& chapter);
    [[nodiscard]] const ShopChapter* FindChapter(ShopChapterType type) const;

    Engine::Inject<Brennic::GlobalEventsSystem> _globalEventsSystem;
    Engine::Inject<ShopController> _shopController;
    std::vector<ShopChapter> _chapters;
    Engine::Ref<Engine::ScrollRect> _scrollRect;
    Engine::Ref<Engine::RectTransform> _contentPanel;
    bool _subscribed = false;
};

}  // namespace Gameplay
