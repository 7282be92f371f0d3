#pragma once

#include <string>
#include <string_view>
#include <utility>

#include <gtest/gtest.h>

#include "engine/app/Application.h"
#include "engine/content/Assets.h"
#include "engine/content/ContentTypes.h"
#include "engine/core/Errors.h"
#include "support/fixtures/TestApplication.h"

namespace Engine {

// An application whose content folder is an empty scratch folder that the test fills.
class ContentTest : public ::testing::Test {
protected:
    ContentTest() : application(folder.GetPath()) {}

    void Write(std::string_view relativePath, std::string_view text) { folder.Write(relativePath, text); }
    [[nodiscard]] ContentTypes& GetTypes() { return application.Get().GetStatic<ContentTypes>(); }
    [[nodiscard]] Assets& GetAssets() { return application.Get().GetStatic<Assets>(); }

    // The message of the ContentError that `action` throws; the test fails when it throws none.
    template <class F>
    static std::string GetContentError(F&& action) {
        try {
            std::forward<F>(action)();
        } catch (const ContentError& error) {
            return error.what();
        }
        ADD_FAILURE() << "no ContentError was thrown";
        return {};
    }

    ::Testing::ScratchFolder folder;
    ::Testing::TestApplication application;
};

}  // namespace Engine
