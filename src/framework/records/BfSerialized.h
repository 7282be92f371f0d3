#pragma once

#include <exception>
#include <filesystem>
#include <string>

#include "engine/core/Log.h"
#include "framework/records/BinaryRecord.h"
#include "framework/records/RecordFile.h"

// The base of a record class kept as a binary file, "<data folder>/<full type name>.gd", in the published binary
// object serialization format (BinaryRecord). T is the record class itself; it describes itself (RecordDescription.h)
// and has a constructor without arguments, which makes the default record. Main thread only.
namespace Brennic {

template <class T>
class BfSerialized {
public:
    // Replaces the file atomically. Failures throw, and leave the old file as it was.
    void SaveToFile() const { RecordFile::Write(GetFilePath(), BinaryRecord::Write(static_cast<const T&>(*this))); }

    // The record in the file, or the default record when there is none. A file that cannot be read or does not hold
    // a T gives the default record and an error line, and is copied to `<name>.corrupt`; it is not rewritten here.
    // Bytes after the record's end are not looked at. Never throws.
    [[nodiscard]] static T LoadOrCreate() {
        std::filesystem::path path;
        try {
            path = GetFilePath();
            std::string bytes;
            if (!RecordFile::TryRead(path, bytes)) return T();
            return BinaryRecord::Read<T>(bytes);
        } catch (const std::exception& error) {
            Engine::Log::Error(
                "An error occurred while reading the {} file. The file may have been modified. The default values "
                "are used.",
                GetRecordClass<T>().GetName());
            Engine::Log::Warning("{}: {}", path.string(), error.what());
            if (!path.empty()) RecordFile::SetAside(path);
            return T();
        }
    }

    // Does nothing when there is no file.
    static void Delete() { RecordFile::Delete(GetFilePath()); }

    [[nodiscard]] static std::filesystem::path GetFilePath() {
        return RecordFile::GetPath(GetRecordClass<T>().GetName(), ".gd");
    }

protected:
    BfSerialized() = default;
};

}  // namespace Brennic
