/*
 * Turns references into paths under the application's content folder and reads the files there as
 * text or JSON. GetRelativePath alone checks a reference; the other methods join the path they are
 * given to the folder as it stands, so a reference has to go through it first. ReadJson builds on
 * ReadText, which builds on TryReadText, and ParseJson also takes text that is already in memory.
 */
#include "engine/content/ContentFile.h"

#include <fstream>
#include <iterator>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/app/Application.h"
#include "engine/core/Errors.h"

namespace Engine {
namespace {
constexpr size_t MaxQuotedLength = 60;
}

std::string ContentFile::GetRelativePath(std::string_view reference, std::string_view defaultExtension) {
    std::filesystem::path path = std::filesystem::path(reference).lexically_normal();
    std::string text = path.generic_string();
    // Tested after normalising, so "a/../../b" is caught as "../b" and "a/.." as ".".
    if (text.empty() || text == "." || path.is_absolute() || text.starts_with(".."))
        throw ContentError(fmt::format("\"{}\" is not a path inside the content folder", reference));
    // Whatever follows the last dot of the name counts as its ending: "brawler.v2" gets no default
    // appended.
    if (!path.has_extension()) text.append(defaultExtension);
    return text;
}

std::filesystem::path ContentFile::GetFullPath(std::string_view relativePath) {
    return Application::Get().GetContentFolder() / relativePath;
}

std::string ContentFile::GetDisplayName(std::string_view relativePath) {
    return fmt::format("content/{}", relativePath);
}

std::string ContentFile::GetGuid(std::string_view reference) {
    return std::filesystem::path(reference).stem().string();
}

bool ContentFile::Exists(std::string_view relativePath) {
    // With an error code, a file system error answers false instead of throwing.
    std::error_code error;
    return std::filesystem::is_regular_file(GetFullPath(relativePath), error);
}

bool ContentFile::TryReadText(std::string_view relativePath, std::string& out) {
    std::filesystem::path path = GetFullPath(relativePath);
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) return false;
    // Binary mode keeps the bytes as stored, with no translation of line endings.
    std::ifstream file(path, std::ios::binary);
    if (!file) throw ContentError(GetDisplayName(relativePath) + ": the file cannot be opened");
    out.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    if (file.bad()) throw ContentError(GetDisplayName(relativePath) + ": the file cannot be read");
    return true;
}

std::string ContentFile::ReadText(std::string_view relativePath) {
    std::string text;
    if (!TryReadText(relativePath, text))
        throw ContentError(GetDisplayName(relativePath) + ": the file does not exist");
    return text;
}

nlohmann::json ContentFile::ReadJson(std::string_view relativePath) {
    return ParseJson(ReadText(relativePath), relativePath);
}

nlohmann::json ContentFile::ParseJson(std::string_view text, std::string_view relativePath) {
    try {
        return nlohmann::json::parse(text);
    } catch (const nlohmann::json::parse_error& error) {
        // The library's message counts bytes; people count lines.
        size_t line = 1;
        size_t column = 1;
        for (size_t i = 0; i + 1 < error.byte && i < text.size(); ++i) {
            if (text[i] == '\n') {
                ++line;
                column = 1;
            } else {
                ++column;
            }
        }
        std::string what = error.what();
        // Drops the library's prefix, which carries its own position; a message without this
        // phrase is kept whole.
        auto detail = what.find("error while parsing");
        throw ContentError(fmt::format("{}: line {}, column {}: not valid JSON ({})", GetDisplayName(relativePath),
                                       line, column, detail == std::string::npos ? what : what.substr(detail)));
    }
}

std::string ContentFile::Describe(const nlohmann::json& value) {
    std::string text = value.dump();
    // The dots count towards the limit: 61 bytes become 57 and "...".
    if (text.size() > MaxQuotedLength) text = text.substr(0, MaxQuotedLength - 3) + "...";
    return text;
}

}  // namespace Engine
