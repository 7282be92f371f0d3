#pragma once

#include <memory>
#include <string>
#include <string_view>

// A text file of the content, whole. `LoadText` reads one now; `Assets` loads one as a `TextAsset` in a later frame.
// A reference without an ending means a ".txt" file. A missing file is a ContentError naming it.
namespace Engine {

class TextAsset {
public:
    TextAsset(std::string path, std::string text) : _path(std::move(path)), _text(std::move(text)) {}

    // The file's path under content/, with its ending.
    [[nodiscard]] const std::string& GetPath() const { return _path; }
    [[nodiscard]] const std::string& GetText() const { return _text; }

private:
    std::string _path;
    std::string _text;
};

[[nodiscard]] std::string LoadText(std::string_view path);

template <class T>
struct AssetLoader;

template <>
struct AssetLoader<TextAsset> {
    static constexpr std::string_view Extension = ".txt";
    static std::shared_ptr<const TextAsset> Load(std::string_view relativePath);
};

}  // namespace Engine
