/*
 * Reads text files whole: LoadText first turns its reference into a relative path, while the asset
 * loader uses the path as given.
 */
#include "engine/content/TextAsset.h"

#include "engine/content/ContentFile.h"

namespace Engine {

std::string LoadText(std::string_view path) {
    return ContentFile::ReadText(ContentFile::GetRelativePath(path, AssetLoader<TextAsset>::Extension));
}

std::shared_ptr<const TextAsset> AssetLoader<TextAsset>::Load(std::string_view relativePath) {
    return std::make_shared<TextAsset>(std::string(relativePath), ContentFile::ReadText(relativePath));
}

}  // namespace Engine
