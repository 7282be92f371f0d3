#pragma once

#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "engine/content/SettingsCache.h"
#include "support/fixtures/TestApplication.h"

namespace Gameplay {

// An application over an empty content folder that holds a few object templates ("templates/a" to
// "templates/d"), so that settings written by a test can refer to them.
class ContentSettingsTest : public ::testing::Test {
protected:
    ContentSettingsTest() : application(folder.GetPath()) {
        for (std::string_view name : {"a", "b", "c", "d"})
            folder.Write("templates/" + std::string(name) + ".json", R"({"name": "Object"})");
    }

    // Settings of type T read from `json`, as if it were its file.
    template <class T>
    [[nodiscard]] T Load(std::string_view json) {
        folder.Write("Settings/Probe.json", json);
        T settings;
        EXPECT_TRUE(Engine::TryLoadSettings("Probe", settings));
        return settings;
    }

    ::Testing::ScratchFolder folder;
    ::Testing::TestApplication application;
};

}  // namespace Gameplay
