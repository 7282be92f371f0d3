/*
 * Writes lines through DebugSystem under different settings files and compares what reaches the
 * application's log. Written builds a content folder and an application for each call, so no
 * settings or lines carry over from one case to the next. Info lines go through the prefix and the
 * filters, while errors must arrive unchanged.
 */
#include <gtest/gtest.h>

#include "engine/content/ContentTypes.h"
#include "framework/content/RegisterFrameworkContent.h"
#include "framework/core/DebugSystem.h"
#include "support/fixtures/TestApplication.h"

namespace Brennic {
namespace {

class DebugSystemTests : public ::testing::Test {
protected:
    // Runs `lines` through the log with `settings` as the content of Settings/DebugSettings.json (none when empty).
    std::vector<std::string> Written(std::string_view settings, std::initializer_list<std::string_view> lines,
                                     bool errors = false) {
        Testing::ScratchFolder content;
        if (!settings.empty()) content.Write("Settings/DebugSettings.json", settings);
        Testing::TestApplication app(content.GetPath());
        // Drops what start-up logged, so the returned lines come from the loop below alone.
        app.GetLog().Clear();
        for (std::string_view line : lines) errors ? DebugSystem::LogError(line) : DebugSystem::Log(line);
        return app.GetLog().GetLines();
    }
};

TEST_F(DebugSystemTests, LinesThatPassArePrefixed) {
    EXPECT_EQ(Written("{}", {"[Level] - ready"}), std::vector<std::string>{"DEBUG : [Level] - ready"});
}

TEST_F(DebugSystemTests, FiltersDropInfoLinesButNeverErrors) {
    struct Case {
        std::string_view settings;
        std::string_view line;
        bool written;
    };
    // Keywords match as case-sensitive parts of the line: "Save" is found in "[SaveLoadSystem] -
    // ok", "save" is not. An empty keyword lets nothing through and an empty except word blocks
    // nothing. In the last row both lists match, and the except word wins.
    const Case cases[] = {
        {R"({"enableConsole": false})", "anything", false},
        {R"({"enableFilter": true})", "no keyword enabled", false},
        {R"({"enableFilter": true, "keywords": [{"enabled": true, "key": ""}]})", "an empty key", false},
        {R"({"enableFilter": true, "keywords": [{"enabled": true, "key": "Save"}]})", "[SaveLoadSystem] - ok", true},
        {R"({"enableFilter": true, "keywords": [{"enabled": true, "key": "save"}]})", "[SaveLoadSystem] - ok", false},
        {R"({"enableExceptFilter": true, "consoleExceptWords": [""]})", "an empty word", true},
        {R"({"enableFilter": true, "keywords": [{"enabled": true, "key": "Save"}],
             "enableExceptFilter": true, "consoleExceptWords": ["ok"]})",
         "[SaveLoadSystem] - ok", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Written(c.settings, {c.line}).size(), c.written ? 1u : 0u) << c.settings;
        EXPECT_EQ(Written(c.settings, {c.line}, true), std::vector<std::string>{std::string(c.line)}) << c.settings;
    }
}

TEST_F(DebugSystemTests, WithoutSettingsThePlainLogIsUsed) {
    std::vector<std::string> lines = Written("", {"plain"});
    // The first line is the notice about the absent settings. It is still there after Written's
    // Clear, so it comes with the first logging call and not at start-up.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0].find("DebugSettings"), std::string::npos);
    EXPECT_EQ(lines[1], "plain");
    Testing::ScratchFolder content;
    Testing::TestApplication app(content.GetPath());
    EXPECT_FALSE(DebugSystem::EnableBrennicMessages());
}

}  // namespace
}  // namespace Brennic
