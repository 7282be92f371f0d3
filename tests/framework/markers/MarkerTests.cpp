/*
 * Loads two scenes from JSON files through the scene manager and checks what the marker components
 * do to their objects, first on loading and then when the second scene replaces the first. Types
 * and the scene builder are set up before the first load, because the files name components by
 * text.
 */
#include <gtest/gtest.h>

#include "engine/content/ContentTypes.h"
#include "engine/content/SceneBuilder.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "framework/content/RegisterFrameworkContent.h"
#include "framework/markers/InspectorComment.h"
#include "support/fixtures/TestApplication.h"

namespace Brennic {
namespace {

TEST(MarkerTests, ScenesKeepTheirPersistentObjectsAndLeaveOutTheDebugOnes) {
    ::Testing::ScratchFolder folder;
    // The persisting component sits on the child Player, not on the root Music, so the test covers
    // a whole tree moving because of a nested object.
    folder.Write("scenes/First.json", R"({"objects": [
        {"name": "Music", "children": [{"name": "Player", "components": [{"type": "AutoPersistAcrossScenes"}]}]},
        {"name": "Cheats", "components": [{"type": "DebugMark"}, {"type": "InspectorComment", "note": "F1 gives coins"}]},
        {"name": "Shop", "components": [{"type": "ReleaseMark"}]}]})");
    folder.Write("scenes/Second.json", R"({"objects": []})");
    ::Testing::TestApplication app(folder.GetPath());
    RegisterFrameworkContent(app.Get().GetStatic<Engine::ContentTypes>());
    Engine::SceneManager& scenes = app.Get().GetScenes();
    scenes.SetSceneBuilder(&Engine::BuildScene);
    (void)scenes.LoadSceneAsync("First", Engine::LoadSceneMode::Single);
    // Loading is asynchronous; the frames let it finish before the result of FindScene is
    // dereferenced.
    app.RunFrames(3);
    Engine::Scene& first = *scenes.FindScene("First");
    EXPECT_FALSE(first.FindObject("Cheats")->IsActiveSelf());
    EXPECT_EQ(first.FindObject("Cheats")->GetComponent<InspectorComment>()->note, "F1 gives coins");
    EXPECT_TRUE(first.FindObject("Shop")->IsActiveInHierarchy());
    EXPECT_EQ(first.FindObject("Music"), nullptr);  // moved out, with its whole tree

    (void)scenes.LoadSceneAsync("Second", Engine::LoadSceneMode::Single);
    app.RunFrames(3);
    EXPECT_EQ(scenes.FindScene("First"), nullptr);
    bool musicKept = false;
    // The scene that holds the kept tree is not assumed by name, so all are searched. First is
    // already gone here and cannot supply the match.
    for (Engine::Scene* scene : scenes.GetScenes()) {
        if (Engine::SceneObject* music = scene->FindObject("Music/Player")) musicKept = music->IsActiveInHierarchy();
    }
    EXPECT_TRUE(musicKept);
    EXPECT_EQ(app.GetLog().GetErrorCount(), 0);
}

}  // namespace
}  // namespace Brennic
