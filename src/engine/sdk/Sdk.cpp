/*
 * Hands out the advertisement, attribution and store services, creating the local implementation
 * on the first request if none was installed. It also filters web addresses before passing them to
 * the browser function, and settles the device identifier once, after which the copy in memory is
 * returned.
 */
#include "engine/sdk/Sdk.h"

#include <random>

#include <SDL.h>
#include <fmt/format.h>

#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/sdk/LocalAdMediation.h"
#include "engine/sdk/LocalAttribution.h"
#include "engine/sdk/LocalStore.h"
#include "engine/storage/Preferences.h"

namespace Engine {

namespace {
constexpr std::string_view DeviceIdKey = "DeviceId";

bool OpenInSystemBrowser(const std::string& url) {
    return SDL_OpenURL(url.c_str()) == 0;
}

std::string MakeDeviceId() {
    std::random_device device;
    std::uniform_int_distribution<unsigned> nibble(0, 15);
    std::string id;
    for (int index = 0; index < 32; ++index) {
        // A hyphen goes in before digits 8, 12, 16 and 20, which groups the 32 digits as
        // 8-4-4-4-12, 36 characters in all.
        if (index == 8 || index == 12 || index == 16 || index == 20) id += '-';
        id += "0123456789abcdef"[nibble(device)];
    }
    return id;
}
}  // namespace

Sdk::Sdk() : _browser(OpenInSystemBrowser) {}
Sdk::~Sdk() = default;

Sdk& Sdk::Get() {
    return Application::Get().GetStatic<Sdk>();
}

IAdMediation& Sdk::GetAdMediation() {
    if (!_adMediation) _adMediation = std::make_unique<LocalAdMediation>();
    return *_adMediation;
}

IAttribution& Sdk::GetAttribution() {
    if (!_attribution) _attribution = std::make_unique<LocalAttribution>();
    return *_attribution;
}

IStore& Sdk::GetStore() {
    if (!_store) _store = std::make_unique<LocalStore>();
    return *_store;
}

void Sdk::SetAdMediation(std::unique_ptr<IAdMediation> adMediation) {
    // Destroys the previous implementation, so references from GetAdMediation end here. Passing
    // null makes the next request create the local one.
    _adMediation = std::move(adMediation);
}
void Sdk::SetAttribution(std::unique_ptr<IAttribution> attribution) {
    _attribution = std::move(attribution);
}
void Sdk::SetStore(std::unique_ptr<IStore> store) {
    _store = std::move(store);
}

bool Sdk::IsWebAddress(std::string_view url) {
    std::string_view rest;
    if (url.starts_with("https://"))
        rest = url.substr(8);
    else if (url.starts_with("http://"))
        rest = url.substr(7);
    else
        return false;
    size_t hostEnd = rest.find_first_of("/?#");
    std::string_view host = rest.substr(0, hostEnd);
    if (host.empty() || host.find('@') != std::string_view::npos) return false;
    for (char character : url) {
        // Where char is signed, bytes from 0x80 up would compare as negative and be refused as
        // control characters.
        auto code = static_cast<unsigned char>(character);
        if (code <= 0x20 || code == 0x7F || character == '"' || character == '\\') return false;
    }
    return true;
}

bool Sdk::OpenWebPage(std::string_view url) {
    if (!IsWebAddress(url)) {
        Log::Warning("[Sdk] Refused to open \"{}\": only http and https addresses are opened", url);
        return false;
    }
    if (!_browser || !_browser(std::string(url))) {
        Log::Warning("[Sdk] The browser could not open {}", url);
        return false;
    }
    return true;
}

const std::string& Sdk::GetDeviceId() {
    if (!_deviceId.empty()) return _deviceId;
    Application& application = Application::Get();
    if (application.HasStorage()) {
        Preferences& preferences = application.GetPreferences();
        _deviceId = preferences.GetString(DeviceIdKey);
        // An empty stored value counts as no identifier, so a new one is made and stored for later
        // runs.
        if (_deviceId.empty()) {
            _deviceId = MakeDeviceId();
            preferences.SetString(DeviceIdKey, _deviceId);
        }
    } else {
        _deviceId = MakeDeviceId();
    }
    return _deviceId;
}

}  // namespace Engine
