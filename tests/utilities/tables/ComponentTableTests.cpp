#include <memory>

#include <gtest/gtest.h>

#include "engine/core/Ref.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "support/fixtures/TestApplication.h"
#include "utilities/tables/CachedComponent.h"
#include "utilities/tables/ComponentTable.h"

namespace Utilities {
namespace {

class IClickable {
public:
    virtual ~IClickable() = default;
    virtual int Click() = 0;
};

class Button final : public Engine::Component, public IClickable {
public:
    int Click() override { return 7; }
};

class Cell final : public CachedComponent<Cell> {
public:
    int row = 0;
};

class ComponentTableTests : public ::testing::Test {
protected:
    // The game's tables are made by the container, and so are owned as these are.
    template <class T>
    static std::shared_ptr<ComponentTable<T>> MakeTable() {
        return std::make_shared<ComponentTable<T>>();
    }

    Testing::TestApplication application;
    Engine::Scene& scene = application.Get().GetScenes().CreateScene("Level");
};

TEST_F(ComponentTableTests, AnObjectWithoutTheComponentIsNotRememberedAndIsFoundOnceItHasOne) {
    auto table = MakeTable<IClickable>();
    Engine::SceneObject& object = scene.CreateObject("Unit");
    EXPECT_FALSE(table->Get(&object));
    EXPECT_FALSE(table->Has(&object));

    Button& button = object.AddComponent<Button>();
    Engine::Ref<IClickable> found;
    ASSERT_TRUE(table->TryGet(&object, found));
    EXPECT_EQ(found.Get(), static_cast<IClickable*>(&button));
    EXPECT_EQ(found->Click(), 7);
}

TEST_F(ComponentTableTests, OnlyTheObjectItselfIsSearchedNotItsChildrenOrParents) {
    auto table = MakeTable<IClickable>();
    Engine::SceneObject& parent = scene.CreateObject("Parent");
    Engine::SceneObject& child = scene.CreateObject("Child", &parent);
    Engine::SceneObject& grandchild = scene.CreateObject("Grandchild", &child);
    parent.AddComponent<Button>();
    grandchild.AddComponent<Button>();
    EXPECT_FALSE(table->Has(&child));
    EXPECT_FALSE(table->Has(nullptr));
    table->Del(nullptr);
}

// Both `Get` and `Has` store what they find: the entry then outlives the component, until `Del` or `Clear`.
TEST_F(ComponentTableTests, AnEntryStaysUntilDelOrClearAndThenTestsFalseInsteadOfDangling) {
    for (bool fillWithHas : {false, true}) {
        auto table = MakeTable<IClickable>();
        Engine::SceneObject& first = scene.CreateObject("First");
        Engine::SceneObject& second = scene.CreateObject("Second");
        first.AddComponent<Button>();
        second.AddComponent<Button>();
        for (Engine::SceneObject* object : {&first, &second}) {
            if (fillWithHas) {
                EXPECT_TRUE(table->Has(object));
            } else {
                EXPECT_TRUE(table->Get(object));
            }
        }
        // Their memory is kept, as a task or handler might, so that the entries can still be asked for.
        std::shared_ptr<Engine::Object> keepFirst = first.shared_from_this();
        std::shared_ptr<Engine::Object> keepSecond = second.shared_from_this();
        first.Destroy();
        second.Destroy();
        application.RunFrames(1);

        Engine::Ref<IClickable> stale;
        EXPECT_TRUE(table->TryGet(&first, stale)) << fillWithHas;
        EXPECT_FALSE(stale) << fillWithHas;
        EXPECT_THROW((void)stale->Click(), Engine::DeadReferenceError);

        table->Del(&first);
        EXPECT_FALSE(table->Has(&first)) << fillWithHas;
        EXPECT_TRUE(table->Has(&second)) << fillWithHas;
        table->Clear();
        EXPECT_FALSE(table->Has(&second)) << fillWithHas;
    }
}

TEST_F(ComponentTableTests, ACachedComponentLeavesTheTableThatFoundItWhenItIsDestroyed) {
    auto table = MakeTable<Cell>();
    Engine::SceneObject& object = scene.CreateObject("Cell");
    std::shared_ptr<Engine::Object> keep = object.shared_from_this();
    object.AddComponent<Cell>().row = 3;
    ASSERT_TRUE(table->Get(&object));
    EXPECT_EQ(table->Get(&object)->row, 3);

    object.GetComponent<Cell>()->Destroy();
    application.RunFrames(1);
    EXPECT_FALSE(table->Has(&object));

    // A new one is found afresh.
    object.AddComponent<Cell>().row = 4;
    EXPECT_EQ(table->Get(&object)->row, 4);
}

TEST_F(ComponentTableTests, ACachedComponentOutlivingItsTableIsDestroyedQuietly) {
    auto table = MakeTable<Cell>();
    Engine::SceneObject& object = scene.CreateObject("Cell");
    object.AddComponent<Cell>();
    ASSERT_TRUE(table->Has(&object));
    table.reset();
    object.Destroy();
    application.RunFrames(1);
    EXPECT_EQ(application.GetLog().GetErrorCount(), 0);
}

}  // namespace
}  // namespace Utilities
