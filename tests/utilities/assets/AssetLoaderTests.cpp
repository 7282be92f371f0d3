/*
 * Puts AssetLoader's template cache through coroutine requests: loads shared while in flight,
 * answers from the cache, failed loads, and the release of templates a new level does not want.
 * Start launches Ask, which writes its outcome into a shared Request, and Finish runs frames until
 * that record is marked done. A request that is done right after Start was therefore answered
 * without a frame. Tests rewrite scratch files or release the engine's own copy, so that an
 * unwanted second load would show as another name or pointer.
 */
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/app/Application.h"
#include "engine/content/Assets.h"
#include "engine/content/Template.h"
#include "engine/core/Errors.h"
#include "engine/tasks/Task.h"
#include "support/fixtures/TestApplication.h"
#include "utilities/assets/AssetLoader.h"

namespace Utilities {
namespace {

using Key = AssetLoader::Key;
using TemplatePointer = std::shared_ptr<const Engine::Template>;

// What one request ended with.
struct Request {
    bool done = false;
    // Null both for an empty key and for a failed load; `error` tells the two apart.
    TemplatePointer result;
    std::string error;
};

// Takes everything by value, because the coroutine lives on after the call that started it has
// returned; the shared pointers keep the loader and the record alive across the wait. Only a
// ContentError is recorded, and `done` is set after it as after a success.
Engine::Task<> Ask(std::shared_ptr<AssetLoader> loader, Key key, std::shared_ptr<Request> request) {
    try {
        request->result = co_await loader->GetTemplate(key);
    } catch (const Engine::ContentError& error) {
        request->error = error.what();
    }
    request->done = true;
}

// Asks again as soon as the first answer comes, from inside that answer.
Engine::Task<> AskTwice(std::shared_ptr<AssetLoader> loader, Key key, std::shared_ptr<Request> first,
                        std::shared_ptr<Request> second) {
    first->result = co_await loader->GetTemplate(key);
    first->done = true;
    second->result = co_await loader->GetTemplate(key);
    second->done = true;
}

class AssetLoaderTests : public ::testing::Test {
protected:
    AssetLoaderTests() {
        folder.Write("templates/unit.json", R"({"name": "Unit"})");
        folder.Write("templates/chest.json", R"({"name": "Chest"})");
    }

    std::shared_ptr<Request> Start(const Key& key) {
        auto request = std::make_shared<Request>();
        // The returned task is not kept; the outcome is read from the record that the coroutine
        // shares.
        static_cast<void>(Ask(loader, key, request));
        return request;
    }

    // Runs frames until the request ends, at most a second's worth.
    void Finish(const Request& request) {
        for (int frame = 0; frame < 60 && !request.done; ++frame) application.RunFrames(1);
        // A failed ASSERT_TRUE leaves only this helper, so the calling test carries on after a
        // timeout.
        ASSERT_TRUE(request.done);
    }

    Engine::Assets& GetAssets() { return application.Get().GetStatic<Engine::Assets>(); }

    // Declared before the application, which needs its path when constructed and is destroyed
    // before the folder is.
    Testing::ScratchFolder folder;
    Testing::TestApplication application{folder.GetPath()};
    std::shared_ptr<AssetLoader> loader = std::make_shared<AssetLoader>();
    Key unit{"templates/unit"};
    Key chest{"templates/chest"};
};

TEST_F(AssetLoaderTests, TwoRequestsInOneFrameShareOneLoadAndCountUntilBothEnd) {
    auto first = Start(unit);
    // Were the second request to load on its own, it would start from a cache that forgot the first load.
    GetAssets().Release("templates/unit");
    auto second = Start(unit);
    EXPECT_TRUE(loader->IsInProgress());
    EXPECT_FALSE(first->done);

    Finish(*first);
    Finish(*second);
    ASSERT_NE(first->result, nullptr);
    EXPECT_EQ(first->result->GetRootName(), "Unit");
    // The same pointer, not merely an equal name, shows that one load answered both.
    EXPECT_EQ(second->result, first->result);
    EXPECT_FALSE(loader->IsInProgress());
}

TEST_F(AssetLoaderTests, ALoadedTemplateIsServedAtOnceWithoutLoadingAgain) {
    Finish(*Start(unit));
    // With the file changed and the engine's copy released, only the loader's own cache can still
    // answer "Unit".
    folder.Write("templates/unit.json", R"({"name": "Changed"})");
    GetAssets().Release("templates/unit");

    auto again = Start(unit);
    EXPECT_TRUE(again->done);
    ASSERT_NE(again->result, nullptr);
    EXPECT_EQ(again->result->GetRootName(), "Unit");
    EXPECT_FALSE(loader->IsInProgress());
}

TEST_F(AssetLoaderTests, AnEmptyKeyAnswersNullAtOnce) {
    auto request = Start(Key{});
    EXPECT_TRUE(request->done);
    EXPECT_EQ(request->result, nullptr);
    EXPECT_TRUE(request->error.empty());
    EXPECT_FALSE(loader->IsInProgress());
}

TEST_F(AssetLoaderTests, AFailedLoadEndsEveryRequestForItAndTheNextRequestTriesAgain) {
    Key missing{"templates/missing"};
    auto first = Start(missing);
    auto second = Start(missing);
    Finish(*first);
    Finish(*second);
    EXPECT_EQ(first->result, nullptr);
    EXPECT_NE(first->error.find("templates/missing"), std::string::npos) << first->error;
    EXPECT_EQ(second->error, first->error);
    EXPECT_FALSE(loader->IsInProgress());

    // The file appears only after the failure, so the retry succeeds only if the failed result was
    // not kept in the cache.
    folder.Write("templates/missing.json", R"({"name": "Found"})");
    auto retry = Start(missing);
    Finish(*retry);
    ASSERT_NE(retry->result, nullptr);
    EXPECT_EQ(retry->result->GetRootName(), "Found");
}

TEST_F(AssetLoaderTests, DisposeUnusedReleasesWhatTheNewLevelDidNotAskForAndKeepsTheRest) {
    auto oldUnit = Start(unit);
    auto oldChest = Start(chest);
    Finish(*oldUnit);
    Finish(*oldChest);

    // The order matters: clear the list, ask for what the new level needs, then dispose. Here the
    // unit is asked for twice and the chest not at all, so only the chest goes.
    loader->ClearListOfUsedObjects();
    auto levelUnit = Start(unit);
    auto levelUnitAgain = Start(unit);
    EXPECT_TRUE(levelUnit->done && levelUnitAgain->done);
    loader->DisposeUnused();

    auto keptUnit = Start(unit);
    EXPECT_TRUE(keptUnit->done);
    EXPECT_EQ(keptUnit->result, oldUnit->result);

    auto reloadedChest = Start(chest);
    EXPECT_FALSE(reloadedChest->done);
    Finish(*reloadedChest);
    // `oldChest` still holds the released template, so the new one cannot have been given the same
    // address and the comparison means a real reload.
    EXPECT_NE(reloadedChest->result, oldChest->result);
    EXPECT_EQ(reloadedChest->result->GetRootName(), "Chest");
    // Whoever held the released template still has it.
    EXPECT_EQ(oldChest->result->GetRootName(), "Chest");
}

TEST_F(AssetLoaderTests, ARequestThatComesWhileItsKeyIsBeingReleasedWaitsAndThenLoadsItAgain) {
    auto first = std::make_shared<Request>();
    auto second = std::make_shared<Request>();
    // Runs as far as its first wait, which leaves the load in flight while the list is cleared and
    // disposed below.
    static_cast<void>(AskTwice(loader, unit, first, second));
    // The level that starts now does not want the template whose load is still in flight.
    loader->ClearListOfUsedObjects();
    loader->DisposeUnused();

    Finish(*first);
    // The second request was made inside the first one's answer, while the key was on its way out.
    // It has to wait for a new load instead of being handed the template that is going away.
    EXPECT_FALSE(second->done);
    EXPECT_TRUE(loader->IsInProgress());
    Finish(*second);
    ASSERT_NE(second->result, nullptr);
    EXPECT_NE(second->result, first->result);
    EXPECT_EQ(second->result->GetRootName(), "Unit");
    EXPECT_FALSE(loader->IsInProgress());

    // Loaded again, and kept.
    auto third = Start(unit);
    EXPECT_TRUE(third->done);
    EXPECT_EQ(third->result, second->result);
}

TEST_F(AssetLoaderTests, ATemplateReleasedWhileItsLoadFailsLeavesNothingWaiting) {
    Key missing{"templates/missing"};
    auto request = Start(missing);
    loader->ClearListOfUsedObjects();
    loader->DisposeUnused();
    Finish(*request);
    EXPECT_FALSE(request->error.empty());

    // The release asked for during the failed load must not linger: the retry gets its template,
    // and the loader is idle again afterwards.
    folder.Write("templates/missing.json", R"({"name": "Found"})");
    auto retry = Start(missing);
    Finish(*retry);
    ASSERT_NE(retry->result, nullptr);
    EXPECT_FALSE(loader->IsInProgress());
}

}  // namespace
}  // namespace Utilities
