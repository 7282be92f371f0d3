/*
 * Base fixture for storage tests that need real files and want to check what was logged. SetUp
 * makes a uniquely named temporary folder and registers a log sink that copies lines into a list;
 * TearDown undoes both. Derived fixtures that override these must call the base SetUp first and
 * the base TearDown last, since their own objects live in the folder. The static helpers read,
 * write and list files without going through the code under test.
 */
#pragma once

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>
#include <stdlib.h>

#include "engine/core/Log.h"

namespace Engine {

// Gives each test an empty folder of its own, removed afterwards, and keeps the lines the test logged.
class StorageTestFolder : public ::testing::Test {
protected:
    struct LogLine {
        Log::Level level;
        std::string text;
    };

    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "gridfront-storage-XXXXXX").string();
        // mkdtemp replaces the six X characters in place, so it needs a writable buffer, and
        // pattern then holds the real name.
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        folder = pattern;
        // The sink captures this, so it must be removed before the fixture is destroyed. The text
        // is copied because it arrives only as a view.
        _sink = Log::AddSink(
            [this](Log::Level level, std::string_view text) { lines.push_back({level, std::string(text)}); });
    }

    void TearDown() override {
        Log::RemoveSink(_sink);
        std::filesystem::remove_all(folder);
    }

    [[nodiscard]] std::vector<LogLine> GetLines(Log::Level level) const {
        std::vector<LogLine> found;
        for (const LogLine& line : lines)
            if (line.level == level) found.push_back(line);
        return found;
    }

    static std::string ReadFile(const std::filesystem::path& path) {
        // A file that cannot be opened reads as an empty string, not as a failure.
        std::ifstream file(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    }

    static void WriteFile(const std::filesystem::path& path, std::string_view bytes) {
        std::ofstream file(path, std::ios::binary | std::ios::trunc);
        file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }

    // The names in a folder, sorted.
    static std::vector<std::string> List(const std::filesystem::path& path) {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(path))
            names.push_back(entry.path().filename().string());
        // directory_iterator gives no fixed order; sorting lets tests compare whole lists.
        std::ranges::sort(names);
        return names;
    }

    std::filesystem::path folder;
    std::vector<LogLine> lines;

private:
    int _sink = 0;
};

}  // namespace Engine
