#include "engine/storage/Preferences.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <system_error>
#include <utility>

#include <sqlite3.h>

#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/DataFolder.h"

namespace Engine {
namespace {

constexpr const char* FILE_NAME = "preferences.db";
// One page of the smallest size SQLite allows; a database that was ever written is at least that long.
constexpr uintmax_t SMALLEST_DATABASE = 512;
// The files SQLite keeps beside a database; a stale one would be replayed into the new database.
constexpr std::array<const char*, 3> COMPANION_SUFFIXES = {"-wal", "-shm", "-journal"};

// The file is there but does not hold preferences that can be read. Caught while opening, to set the file aside.
struct DamagedDatabaseError : StorageError {
    using StorageError::StorageError;
};

[[nodiscard]] bool IsDamage(int result) {
    int primary = result & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

[[nodiscard]] std::string_view GetText(sqlite3_stmt* statement, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    if (text == nullptr) return {};
    return {text, static_cast<size_t>(sqlite3_column_bytes(statement, column))};
}

void BindText(sqlite3_stmt* statement, int index, std::string_view text) {
    sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
}

}  // namespace

void Preferences::Closer::operator()(sqlite3* database) const {
    sqlite3_close_v2(database);
}

void Preferences::Closer::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

Preferences::Preferences(const DataFolder& folder) : _path(folder.GetFilePath(FILE_NAME)) {
    try {
        Open();
    } catch (const DamagedDatabaseError& damage) {
        SetAside(damage.what());
        Open();
    }
}

Preferences::~Preferences() = default;

void Preferences::SetInt(std::string_view key, int value) {
    Set(key, value);
}

int Preferences::GetInt(std::string_view key, int defaultValue) const {
    const int* value = Find<int>(key);
    return value != nullptr ? *value : defaultValue;
}

void Preferences::SetFloat(std::string_view key, float value) {
    // SQLite stores NaN as NULL, so the value would come back as missing after a restart.
    if (std::isnan(value)) throw ArgumentOutOfRangeError(fmt::format("The preference '{}' cannot be NaN", key));
    Set(key, value);
}

float Preferences::GetFloat(std::string_view key, float defaultValue) const {
    const float* value = Find<float>(key);
    return value != nullptr ? *value : defaultValue;
}

void Preferences::SetString(std::string_view key, std::string_view value) {
    Set(key, std::string(value));
}

std::string Preferences::GetString(std::string_view key, std::string_view defaultValue) const {
    const std::string* value = Find<std::string>(key);
    return value != nullptr ? *value : std::string(defaultValue);
}

bool Preferences::HasKey(std::string_view key) const {
    return _values.contains(key);
}

void Preferences::DeleteKey(std::string_view key) {
    auto found = _values.find(key);
    if (found == _values.end()) return;
    Note(found->first, std::nullopt);
    _values.erase(found);
}

void Preferences::DeleteAll() {
    _values.clear();
    _changes.clear();
    _pendingChanges = 0;
    // Also wipes rows that were skipped at load, so the flag is set even when nothing is in memory.
    _isCleared = true;
}

void Preferences::Save() {
    if (!IsDirty()) return;
    try {
        Commit();
    } catch (const StorageError& error) {
        if (sqlite3_get_autocommit(_database.get()) == 0)
            sqlite3_exec(_database.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        Log::Error("{}; the changes stay pending for the next save", error.what());
        return;
    }
    for (auto& [key, change] : _changes) change.pending = false;
    _pendingChanges = 0;
    _isCleared = false;
}

bool Preferences::IsDirty() const {
    return _isCleared || _pendingChanges > 0;
}

void Preferences::Open() {
    CheckSize();
    sqlite3* database = nullptr;
    int result = sqlite3_open_v2(_path.c_str(), &database, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    _database.reset(database);  // SQLite hands out a handle even when opening fails
    Check(result, "open");
    // Until the file is known to be sound nothing may write to it, not even the checkpoint that closing runs, so
    // that a damaged file is set aside as it was found.
    sqlite3_db_config(database, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    CheckIntegrity();
    Load();
    PrepareForWriting();
    sqlite3_db_config(database, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
}

// SQLite takes a file shorter than its header for an empty database and would quietly write over it.
void Preferences::CheckSize() const {
    std::error_code error;
    uintmax_t size = std::filesystem::file_size(_path, error);
    if (!error && size > 0 && size < SMALLEST_DATABASE)
        throw DamagedDatabaseError(fmt::format("The preferences in {} are too short to be a database", _path.string()));
}

void Preferences::CheckIntegrity() {
    Statement check = Prepare("PRAGMA integrity_check", "check");
    int result = sqlite3_step(check.get());
    Check(result, "check");
    std::string_view verdict = result == SQLITE_ROW ? GetText(check.get(), 0) : "no verdict";
    if (verdict == "ok") return;
    // The verdict lists every fault on lines of its own; the first one is enough for the log.
    constexpr std::string_view HEADING = "*** in database main ***\n";
    if (verdict.starts_with(HEADING)) verdict.remove_prefix(HEADING.size());
    verdict = verdict.substr(0, verdict.find('\n'));
    throw DamagedDatabaseError(fmt::format("The integrity check of {} failed: {}", _path.string(), verdict));
}

void Preferences::Load() {
    // `value` has no declared type, so SQLite keeps each value as it was bound: "12" stays text, 2.0 stays real.
    Execute("CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY NOT NULL, value NOT NULL)", "set up");
    Statement select = Prepare("SELECT key, value FROM preferences", "read");
    int skipped = 0;
    int result;
    while ((result = sqlite3_step(select.get())) == SQLITE_ROW) {
        std::optional<Value> value;
        switch (sqlite3_column_type(select.get(), 1)) {
            case SQLITE_INTEGER: {
                int64_t number = sqlite3_column_int64(select.get(), 1);
                if (std::in_range<int>(number)) value = static_cast<int>(number);
                break;
            }
            case SQLITE_FLOAT: {
                double number = sqlite3_column_double(select.get(), 1);
                if (!std::isfinite(number) || std::abs(number) <= std::numeric_limits<float>::max())
                    value = static_cast<float>(number);
                break;
            }
            case SQLITE_TEXT: value = std::string(GetText(select.get(), 1)); break;
            default: break;
        }
        if (value && sqlite3_column_type(select.get(), 0) == SQLITE_TEXT)
            _values.insert_or_assign(std::string(GetText(select.get(), 0)), std::move(*value));
        else
            ++skipped;
    }
    Check(result, "read");
    if (skipped > 0)
        Log::Warning("Skipped {} preferences in {} that are not an int, a float or a string", skipped, _path.string());
}

void Preferences::PrepareForWriting() {
    // Prepared before the journal mode changes, which writes to the file, so that a table of another shape is still
    // found while the file is untouched.
    _upsert = Prepare(
        "INSERT INTO preferences (key, value) VALUES (?1, ?2) ON CONFLICT (key) DO UPDATE SET value = excluded.value",
        "set up");
    _delete = Prepare("DELETE FROM preferences WHERE key = ?1", "set up");
    _deleteAll = Prepare("DELETE FROM preferences", "set up");

    Statement journal = Prepare("PRAGMA journal_mode = WAL", "set up");
    int result = sqlite3_step(journal.get());
    Check(result, "set up");
    if (result != SQLITE_ROW || GetText(journal.get(), 0) != "wal")
        Log::Warning("The preferences in {} are kept without a write-ahead log; saves will be slower", _path.string());
    // In WAL mode, NORMAL never tears a commit nor damages the database, even on a power cut; such a cut can only
    // undo the last commits, a second or so of settings. FULL would flush the disk on every save, once a second,
    // which costs frame time and flash wear for nothing the player would miss.
    Execute("PRAGMA synchronous = NORMAL", "set up");
}

void Preferences::SetAside(std::string_view reason) {
    _upsert.reset();
    _delete.reset();
    _deleteAll.reset();
    _database.reset();
    _values.clear();
    AtomicFile::SetAsideCorrupt(_path);
    std::error_code error;
    std::filesystem::remove(_path, error);
    for (const char* suffix : COMPANION_SUFFIXES) {
        if (error) break;
        std::filesystem::path companion = _path;
        std::filesystem::remove(companion += suffix, error);
    }
    if (error)
        throw StorageError(
            fmt::format("The damaged preferences in {} cannot be removed: {}", _path.string(), error.message()));
    Log::Error("{}. The file was set aside as {}, and the game goes on with new preferences", reason,
               AtomicFile::GetCorruptPath(_path).string());
}

void Preferences::Commit() {
    Execute("BEGIN IMMEDIATE", "save");
    if (_isCleared) Step(_deleteAll.get(), "save");
    for (const auto& [key, change] : _changes) {
        if (!change.pending) continue;
        const std::optional<Value>& value = change.value;
        if (!value) {
            BindText(_delete.get(), 1, key);
            Step(_delete.get(), "save");
            continue;
        }
        BindText(_upsert.get(), 1, key);
        if (const int* number = std::get_if<int>(&*value))
            sqlite3_bind_int(_upsert.get(), 2, *number);
        else if (const float* real = std::get_if<float>(&*value))
            sqlite3_bind_double(_upsert.get(), 2, *real);
        else
            BindText(_upsert.get(), 2, std::get<std::string>(*value));
        Step(_upsert.get(), "save");
    }
    Execute("COMMIT", "save");
}

void Preferences::Set(std::string_view key, Value value) {
    auto found = _values.find(key);
    if (found == _values.end()) {
        found = _values.emplace(std::string(key), value).first;
    } else {
        // Setting what is already there changes nothing, so the once-a-second save stays idle.
        if (found->second == value) return;
        found->second = value;
    }
    Note(found->first, std::move(value));
}

void Preferences::Note(const std::string& key, std::optional<Value> value) {
    auto found = _changes.find(key);
    if (found == _changes.end()) found = _changes.emplace(key, Change{}).first;
    found->second.value = std::move(value);
    if (!found->second.pending) ++_pendingChanges;
    found->second.pending = true;
}

template <class T>
const T* Preferences::Find(std::string_view key) const {
    auto found = _values.find(key);
    return found != _values.end() ? std::get_if<T>(&found->second) : nullptr;
}

Preferences::Statement Preferences::Prepare(std::string_view sql, std::string_view action) const {
    sqlite3_stmt* statement = nullptr;
    int result = sqlite3_prepare_v2(_database.get(), sql.data(), static_cast<int>(sql.size()), &statement, nullptr);
    Statement owned(statement);
    // The statements are fixed and valid for the table this class creates: one that does not compile means the file
    // holds a table of another shape.
    if (result == SQLITE_ERROR)
        throw DamagedDatabaseError(
            fmt::format("The preferences in {} cannot be read: {}", _path.string(), sqlite3_errmsg(_database.get())));
    Check(result, action);
    return owned;
}

void Preferences::Execute(std::string_view sql, std::string_view action) const {
    Statement statement = Prepare(sql, action);
    Step(statement.get(), action);
}

// Runs a statement that returns no rows, then readies it, unbound, for its next use.
void Preferences::Step(sqlite3_stmt* statement, std::string_view action) const {
    struct Readying {
        sqlite3_stmt* statement;
        ~Readying() {
            sqlite3_reset(statement);
            sqlite3_clear_bindings(statement);
        }
    } readying{statement};
    Check(sqlite3_step(statement), action);
}

void Preferences::Check(int result, std::string_view action) const {
    if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE) return;
    const char* reason = _database ? sqlite3_errmsg(_database.get()) : sqlite3_errstr(result);
    std::string message = fmt::format("Cannot {} the preferences in {}: {}", action, _path.string(), reason);
    if (IsDamage(result)) throw DamagedDatabaseError(message);
    throw StorageError(message);
}

}  // namespace Engine
