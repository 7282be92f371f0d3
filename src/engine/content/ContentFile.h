#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

// Where content files are and how they are read. An asset's reference is its path under the application's content
// folder, written with '/' and usually without its ending (the kind of asset supplies that); its GUID is the file's
// name without the ending. Messages name a file as "content/<path>", whichever folder the application reads, so
// that they read the same on every machine. Every failure is a `ContentError` naming the file.
namespace Engine {

class ContentFile {
public:
    // The file's path under the content folder: the reference, with `defaultExtension` when it has no ending of its
    // own. A reference that is empty or leads out of the folder is a `ContentError`.
    [[nodiscard]] static std::string GetRelativePath(std::string_view reference, std::string_view defaultExtension);
    [[nodiscard]] static std::filesystem::path GetFullPath(std::string_view relativePath);
    // "content/<relativePath>", for messages.
    [[nodiscard]] static std::string GetDisplayName(std::string_view relativePath);
    [[nodiscard]] static std::string GetGuid(std::string_view reference);

    [[nodiscard]] static bool Exists(std::string_view relativePath);
    [[nodiscard]] static bool TryReadText(std::string_view relativePath, std::string& out);
    [[nodiscard]] static std::string ReadText(std::string_view relativePath);
    [[nodiscard]] static nlohmann::json ReadJson(std::string_view relativePath);
    [[nodiscard]] static nlohmann::json ParseJson(std::string_view text, std::string_view relativePath);

    // A JSON value as a message quotes it, shortened when long.
    [[nodiscard]] static std::string Describe(const nlohmann::json& value);
};

}  // namespace Engine
