#pragma once

#include <filesystem>
#include <string>

#include "engine/core/Errors.h"
#include "framework/records/JsonRecord.h"
#include "framework/records/RecordFile.h"

// The base of a record class kept as an indented JSON file, "<data folder>/<full type name>.json" (JsonRecord). T
// is the record class itself; it describes itself (RecordDescription.h) and has a constructor without arguments,
// which makes the default record. Main thread only.
namespace Brennic {

template <class T>
class JsonSerialized {
public:
    // Replaces the file atomically. Failures throw, and leave the old file as it was.
    void SaveToFile() const { RecordFile::Write(GetFilePath(), JsonRecord::Write(static_cast<const T&>(*this))); }

    // The record in the file, or the default record when there is none. A file that is not JSON for T throws
    // FormatError to the caller, after it has been copied to `<name>.corrupt`.
    [[nodiscard]] static T LoadOrCreate() {
        std::filesystem::path path = GetFilePath();
        std::string text;
        if (!RecordFile::TryRead(path, text)) return T();
        try {
            return JsonRecord::Read<T>(text);
        } catch (const Engine::FormatError&) {
            RecordFile::SetAside(path);
            throw;
        }
    }

    // Does nothing when there is no file.
    static void Delete() { RecordFile::Delete(GetFilePath()); }

    [[nodiscard]] static std::filesystem::path GetFilePath() {
        return RecordFile::GetPath(GetRecordClass<T>().GetName(), ".json");
    }

protected:
    JsonSerialized() = default;
};

}  // namespace Brennic
