#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

// The outside services the game reaches, one narrow interface each: advertisements, install attribution and the
// store, plus the web browser and the device's identifier. An application static (`Sdk::Get()`). Each starts as the
// local implementation that the game ships with, which reaches no network and takes no money; a platform build or
// a test installs its own before the game first asks.
namespace Engine {

class IAdMediation;
class IAttribution;
class IStore;

class Sdk {
public:
    using Browser = std::function<bool(const std::string& url)>;

    Sdk();
    ~Sdk();
    Sdk(const Sdk&) = delete;
    Sdk& operator=(const Sdk&) = delete;

    // The running application's.
    [[nodiscard]] static Sdk& Get();

    [[nodiscard]] IAdMediation& GetAdMediation();
    [[nodiscard]] IAttribution& GetAttribution();
    [[nodiscard]] IStore& GetStore();
    void SetAdMediation(std::unique_ptr<IAdMediation> adMediation);
    void SetAttribution(std::unique_ptr<IAttribution> attribution);
    void SetStore(std::unique_ptr<IStore> store);

    // Opens a web page in the player's browser. Only an absolute http or https address with a host and no spaces or
    // control characters is opened; anything else is refused with a warning and false.
    bool OpenWebPage(std::string_view url);
    [[nodiscard]] static bool IsWebAddress(std::string_view url);
    // Replaces the system's browser (the host's URL opener).
    void SetBrowser(Browser browser) { _browser = std::move(browser); }

    // A random identifier made on the first run and kept in the preferences; made anew each run without storage.
    [[nodiscard]] const std::string& GetDeviceId();

private:
    std::unique_ptr<IAdMediation> _adMediation;
    std::unique_ptr<IAttribution> _attribution;
    std::unique_ptr<IStore> _store;
    Browser _browser;
    std::string _deviceId;
};

}  // namespace Engine
