/*
 * Checks how assets are loaded over frames: a request returns a handle at once and is completed,
 * or failed, in a later frame. The tests write files into a scratch content folder, ask for them
 * and run frames by hand, so they can look at a handle before and after its load. They also cover
 * the cache, which serves a path until it is released, and tasks that await a load instead of
 * polling a handle.
 */
#include <memory>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ContentTestFixture.h"
#include "engine/content/Assets.h"
#include "engine/content/Fields.h"
#include "engine/content/Template.h"
#include "engine/content/TextAsset.h"
#include "engine/tasks/Task.h"

namespace Engine {
namespace {

using ::testing::HasSubstr;

// The type's name and the field's name both turn up in load errors, as in "TitleSettings.title".
struct TitleSettings {
    std::string title;
    static void DescribeFields(Fields<TitleSettings>& fields) { fields.Add("title", &TitleSettings::title); }
};

// Shared between a test and its task, so it stays valid whichever of the two ends first.
struct AwaitedLoad {
    bool finished = false;
    std::shared_ptr<const TitleSettings> settings;
    std::string error;
};

// Parameters are taken by value because the coroutine goes on after its caller has moved on;
// references to temporaries would dangle by then.
Task<> AwaitSettings(std::string path, std::shared_ptr<AwaitedLoad> result) {
    try {
        result->settings = co_await Application::Get().GetStatic<Assets>().LoadAsync<TitleSettings>(path);
    } catch (const ContentError& error) {
        result->error = error.what();
    }
    // Reached after success and failure alike, so "finished" alone does not tell which it was.
    result->finished = true;
}

class AssetsTests : public ContentTest {};

TEST_F(AssetsTests, ALoadIsNotDoneInTheFrameThatAskedAndIsDoneInALaterOne) {
    Write("templates/unit.json", R"({"name": "Unit"})");
    AssetHandle<Template> handle;
    // Starts as true, so the test also fails if the checking callback never sees a valid handle.
    bool doneInThatFrame = true;
    int asking = application.Get().AddFrameCallback(FramePhase::Input, [&] {
        if (!handle.IsValid()) handle = GetAssets().Load<Template>("templates/unit");
    });
    int checking = application.Get().AddFrameCallback(FramePhase::Drawing, [&] {
        // Keeps a false once it is found, so the flag tells whether the load was pending at any
        // drawing phase.
        if (handle.IsValid() && doneInThatFrame) doneInThatFrame = handle.IsDone();
    });
    application.RunFrames(1);
    // Both callbacks refer to locals of this test and must not run in later frames.
    application.Get().RemoveFrameCallback(asking);
    application.Get().RemoveFrameCallback(checking);
    EXPECT_FALSE(doneInThatFrame);
    EXPECT_EQ(handle.GetAsset(), nullptr);

    application.RunFrames(1);
    ASSERT_TRUE(handle.IsDone());
    EXPECT_FALSE(handle.IsFailed());
    ASSERT_NE(handle.GetAsset(), nullptr);
    EXPECT_EQ(handle.GetAsset()->GetRootName(), "Unit");
    // The JSON names no guid, and the file name without its extension is expected in its place.
    EXPECT_EQ(handle.GetAsset()->GetGuid(), "unit");
}

TEST_F(AssetsTests, ALoadedAssetIsServedFromTheCacheUntilReleased) {
    Write("Settings/Title.json", R"({"title": "first"})");
    auto first = GetAssets().Load<TitleSettings>("Settings/Title");
    application.RunFrames(1);
    ASSERT_TRUE(first.IsDone());

    Write("Settings/Title.json", R"({"title": "second"})");
    // The "./" must be resolved before the lookup, so both spellings meet the same cache entry and
    // the handle is done without a frame.
    auto again = GetAssets().Load<TitleSettings>("Settings/./Title");
    EXPECT_TRUE(again.IsDone());
    EXPECT_EQ(again.GetAsset(), first.GetAsset());
    EXPECT_EQ(GetAssets().LoadNow<TitleSettings>("Settings/Title"), first.GetAsset());

    // Releasing drops the cache entry and not the asset: the first handle still reads "first" at
    // the end.
    GetAssets().Release(again);
    auto fresh = GetAssets().Load<TitleSettings>("Settings/Title");
    EXPECT_FALSE(fresh.IsDone());
    application.RunFrames(1);
    ASSERT_TRUE(fresh.IsDone());
    EXPECT_EQ(fresh.GetAsset()->title, "second");
    EXPECT_EQ(first.GetAsset()->title, "first");
}

TEST_F(AssetsTests, LoadsOfOnePathInTheSameFrameShareOneLoad) {
    Write("texts/intro.txt", "Once upon a time");
    auto a = GetAssets().Load<TextAsset>("texts/intro");
    auto b = GetAssets().Load<TextAsset>("texts/intro");
    application.RunFrames(1);
    ASSERT_TRUE(a.IsDone() && b.IsDone());
    // Equal pointers show one shared object and not two equal copies.
    EXPECT_EQ(a.GetAsset(), b.GetAsset());
    EXPECT_EQ(a.GetAsset()->GetText(), "Once upon a time");
    EXPECT_EQ(LoadText("texts/intro"), "Once upon a time");
}

TEST_F(AssetsTests, AFailedLoadEndsWithItsErrorAndIsTriedAgainNextTime) {
    auto missing = GetAssets().Load<Template>("templates/missing");
    auto outside = GetAssets().Load<Template>("../secret");
    EXPECT_FALSE(missing.IsDone());
    // Even a path that leaves the content folder does not throw here; its error arrives through
    // the handle a frame later.
    EXPECT_FALSE(outside.IsDone());
    application.RunFrames(1);
    ASSERT_TRUE(missing.IsFailed());
    EXPECT_EQ(missing.GetError(), "content/templates/missing.json: the file does not exist");
    EXPECT_EQ(missing.GetAsset(), nullptr);
    ASSERT_TRUE(outside.IsFailed());
    EXPECT_THAT(outside.GetError(), HasSubstr("not a path inside the content folder"));

    // Failures are not cached, so a file that turns up later is found by a new request.
    Write("templates/missing.json", R"({"name": "Found"})");
    auto retry = GetAssets().Load<Template>("templates/missing");
    application.RunFrames(1);
    ASSERT_TRUE(retry.IsDone());
    EXPECT_EQ(retry.GetAsset()->GetRootName(), "Found");
}

TEST_F(AssetsTests, ATaskAwaitsALoadAndReceivesItsResultOrError) {
    Write("Settings/Title.json", R"({"title": "awaited"})");
    Write("Settings/Broken.json", R"({"title": 5})");
    auto loaded = std::make_shared<AwaitedLoad>();
    auto broken = std::make_shared<AwaitedLoad>();
    // The cast discards the returned task on purpose; the coroutine carries on without it and
    // reports through the shared result.
    static_cast<void>(AwaitSettings("Settings/Title", loaded));
    static_cast<void>(AwaitSettings("Settings/Broken", broken));
    EXPECT_FALSE(loaded->finished);
    application.RunFrames(2);

    ASSERT_TRUE(loaded->finished);
    ASSERT_NE(loaded->settings, nullptr);
    EXPECT_EQ(loaded->settings->title, "awaited");
    ASSERT_TRUE(broken->finished);
    EXPECT_EQ(broken->settings, nullptr);
    EXPECT_EQ(broken->error, "content/Settings/Broken.json: TitleSettings.title: expected a string, found 5");
    // An error caught inside the task counts as handled and is not logged.
    EXPECT_EQ(application.GetLog().GetErrorCount(), 0);
}

}  // namespace
}  // namespace Engine
