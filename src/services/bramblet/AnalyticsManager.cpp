/*
 * Keeps the current session's counts, games and ad revenue in memory and saves them with earlier
 * sessions in one file. The session is created by the first report that needs it. Each change goes
 * through MarkChanged, which starts a write delay; Flush then runs from a frame, a pause or the
 * quit. Past sessions are read once and not altered by a write, so the current session is added
 * afresh each time instead of piling up.
 */
#include "services/bramblet/AnalyticsManager.h"

#include <random>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/app/Application.h"
#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "engine/sdk/Attribution.h"
#include "engine/sdk/Sdk.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/DataFolder.h"
#include "services/bramblet/ObjectJson.h"
#include "services/bramblet/TVConfig.h"
#include "services/bramblet/TVDataManager.h"
#include "services/bramblet/TVManager.h"

namespace Tarvell::Bramblet {

namespace {
constexpr std::string_view MediationName = "local";
constexpr std::string_view InstallerName = "none";  // the game is not installed through a store here

std::string MakeSessionKey() {
    std::random_device device;
    std::uniform_int_distribution<unsigned> nibble(0, 15);
    std::string key;
    for (int index = 0; index < 32; ++index) {
        // Dashes split the 32 random hex digits into groups of 8, 4, 4, 4 and 12, for 36
        // characters in all.
        if (index == 8 || index == 12 || index == 16 || index == 20) key += '-';
        key += "0123456789abcdef"[nibble(device)];
    }
    return key;
}

double Now() {
    return Engine::Application::Get().GetTime().GetTime();
}
}  // namespace

AnalyticsManager::SessionData& AnalyticsManager::GetSession() {
    if (_session) return *_session;
    Engine::Application& application = Engine::Application::Get();
    Engine::IAttribution& attribution = Engine::Sdk::Get().GetAttribution();
    SessionData session;
    session.key = MakeSessionKey();
    if (TVConfig* config = TVConfig::GetInstance()) session.bundleID = config->BundleId;
    session.mmp = attribution.GetPartnerName();
    session.mediation = std::string(MediationName);
    session.installerName = std::string(InstallerName);
    session.attributionId = attribution.GetAttributionId();
    session.startTime = Now();
    session.startUnixSeconds = application.GetClock().GetUnixSeconds();
    _session = std::move(session);
    MarkChanged();
    return *_session;
}

void AnalyticsManager::Count(std::string_view event) {
    ++GetSession().events[std::string(event)];
    MarkChanged();
}

void AnalyticsManager::GameStarted(int level) {
    SessionData& session = GetSession();
    // Times are stored relative to the session: if it started at 12 s, a game begun at 15 s gets
    // 3.
    Append(session.games, GameData{level, Now() - session.startTime, false, 0, false});
}

void AnalyticsManager::GameFinished(bool won) {
    SessionData& session = GetSession();
    // Ignores a finish with no open game, so a repeated one cannot overwrite the first result.
    if (session.games.empty() || session.games.back().finished) return;
    session.games.back().finished = true;
    session.games.back().finishedAt = Now() - session.startTime;
    session.games.back().won = won;
    MarkChanged();
}

template <class T>
void AnalyticsManager::Append(std::vector<T>& list, T item) {
    // Makes room before adding, dropping the oldest: a list at exactly MaxRecords loses one entry
    // and is back at MaxRecords after the push.
    if (list.size() >= MaxRecords)
        list.erase(list.begin(), list.begin() + static_cast<long>(list.size() - MaxRecords + 1));
    list.push_back(std::move(item));
    MarkChanged();
}

void AnalyticsManager::AddInterstitialRevenue(AdData data) {
    Append(GetSession().ads_interstitial, std::move(data));
}
void AnalyticsManager::AddRewardedRevenue(AdData data) {
    Append(GetSession().ads_rewarded, std::move(data));
}
void AnalyticsManager::AddBannerRevenue(AdData data) {
    Append(GetSession().ads_banner, std::move(data));
}

void AnalyticsManager::MarkChanged() {
    // Only the first unsaved change sets the time, so a steady stream of events cannot keep
    // postponing the write.
    if (!_changed) _changedAt = Engine::Application::Get().GetTime().GetUnscaledTime();
    _changed = true;
}

bool AnalyticsManager::HasConsent() const {
    TVManager* root = GetRootManager();
    return !root || root->GetDataManager().GetGdprAnalytics();
}

const std::vector<AnalyticsManager::SessionData>& AnalyticsManager::GetPastSessions() {
    ReadPast();
    return *_past;
}

void AnalyticsManager::ReadPast() {
    if (_past) return;
    // Set before any early return, so callers can dereference it, and a failed read is not tried
    // again.
    _past.emplace();
    Engine::Application& application = Engine::Application::Get();
    if (!application.HasStorage()) return;
    std::filesystem::path path = application.GetDataFolder().GetFilePath(FileName);
    std::string text;
    if (!Engine::AtomicFile::TryRead(path, text)) return;
    if (auto parsed = ObjectJson<std::vector<SessionData>>::TryParse(text)) {
        _past = std::move(parsed->data);
        return;
    }
    // Moves the unreadable file away so the next write does not replace it.
    Engine::AtomicFile::SetAsideCorrupt(path);
}

void AnalyticsManager::Flush() {
    Engine::Application& application = Engine::Application::Get();
    // Without consent the changes stay marked in memory, and can be written if it is given later
    // in the run.
    if (!_changed || !application.HasStorage() || !HasConsent()) return;
    ReadPast();
    ObjectJson<std::vector<SessionData>> record;
    record.data = *_past;
    if (_session) record.data.push_back(*_session);
    if (record.data.size() > MaxSessions) {
        // Keeps the newest: with one more than MaxSessions, just the first is dropped.
        record.data.erase(record.data.begin(), record.data.end() - static_cast<long>(MaxSessions));
    }
    try {
        Engine::AtomicFile::Write(application.GetDataFolder().GetFilePath(FileName), record.ToJson());
        application.NotifyRecordWritten();
        _changed = false;
    } catch (const Engine::StorageError& error) {
        Engine::Log::Warning("[Bramblet][Analytics] The record could not be written: {}", error.what());
        // The change stays marked, and restarting the delay keeps the frame loop from trying again
        // on the very next frame.
        _changedAt = application.GetTime().GetUnscaledTime();  // tried again later
    }
}

void AnalyticsManager::OnFrame() {
    if (_changed && Engine::Application::Get().GetTime().GetUnscaledTime() - _changedAt >= WriteDelaySeconds) Flush();
}

void AnalyticsManager::OnPaused(bool paused) {
    if (paused) Flush();
}

void AnalyticsManager::OnQuit() {
    BaseManager::OnQuit();
    Flush();
}

}  // namespace Tarvell::Bramblet
