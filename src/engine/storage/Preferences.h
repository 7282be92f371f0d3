#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

struct sqlite3;
struct sqlite3_stmt;

// The player's settings and small counters: named int, float and string values, kept in `preferences.db` in the data
// folder. All values are read once when it opens and then live in memory; `Save()` commits the changes made since
// the last save in one transaction. The application calls it once a second, in frames that wrote a record file, and
// on pause and quit; changes that were never saved are lost when the object is destroyed.
//
// A value keeps the type it was set with: reading it as another type gives the default, as a missing key does.
// A damaged database is set aside as `preferences.db.corrupt` when it opens, and play goes on with no values.
// A save that fails is logged and its changes stay pending for the next one. Belongs to the main thread.
namespace Engine {

class DataFolder;

class Preferences {
public:
    // Throws StorageError only when the database cannot be opened or created for a reason other than damage, or when a
    // damaged one cannot be set aside.
    explicit Preferences(const DataFolder& folder);
    ~Preferences();
    Preferences(const Preferences&) = delete;
    Preferences& operator=(const Preferences&) = delete;

    void SetInt(std::string_view key, int value);
    [[nodiscard]] int GetInt(std::string_view key, int defaultValue = 0) const;
    // Throws ArgumentOutOfRangeError for NaN, which the database cannot keep.
    void SetFloat(std::string_view key, float value);
    [[nodiscard]] float GetFloat(std::string_view key, float defaultValue = 0) const;
    void SetString(std::string_view key, std::string_view value);
    [[nodiscard]] std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;

    [[nodiscard]] bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Commits the pending changes. Does not throw: a failure is logged and the changes stay pending.
    void Save();
    // Whether there are changes that `Save()` has not committed yet.
    [[nodiscard]] bool IsDirty() const;

private:
    using Value = std::variant<int, float, std::string>;
    struct Closer {
        void operator()(sqlite3* database) const;
        void operator()(sqlite3_stmt* statement) const;
    };
    using Statement = std::unique_ptr<sqlite3_stmt, Closer>;

    void Open();
    void CheckSize() const;
    void CheckIntegrity();
    void Load();
    void PrepareForWriting();
    void SetAside(std::string_view reason);
    void Commit();
    void Set(std::string_view key, Value value);
    template <class T>
    [[nodiscard]] const T* Find(std::string_view key) const;

    [[nodiscard]] Statement Prepare(std::string_view sql, std::string_view action) const;
    void Execute(std::string_view sql, std::string_view action) const;
    void Step(sqlite3_stmt* statement, std::string_view action) const;
    void Check(int result, std::string_view action) const;

    std::filesystem::path _path;
    std::unique_ptr<sqlite3, Closer> _database;  // before the statements, which are finalised first
    Statement _upsert;
    Statement _delete;
    Statement _deleteAll;
    // A key's last change: its value, empty when deleted, and whether the last save has not committed it. A saved
    // change stays listed, so that a value set again and again (a timer) allocates nothing after its first time.
    struct Change {
        std::optional<Value> value;
        bool pending = false;
    };
    void Note(const std::string& key, std::optional<Value> value);

    std::map<std::string, Value, std::less<>> _values;
    std::map<std::string, Change, std::less<>> _changes;
    size_t _pendingChanges = 0;
    bool _isCleared = false;  // DeleteAll() since the last save
};

}  // namespace Engine
