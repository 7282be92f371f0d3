#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "services/bramblet/BaseManager.h"

// The publisher's settings panel: the game's and the layer's versions (two quick taps on them, less than
// `DoubleTapSeconds` of game time apart, open the advertisement network's debugger), the data-privacy button, and,
// when there is more than one language, the language button with the current flag. `Show` opens the panel and its
// close button shuts it.
namespace Engine {
class Button;
class Image;
class SceneObject;
class Text;
template <class T>
class Fields;
}  // namespace Engine

namespace Tarvell::Bramblet {

class SettingManager final : public BaseManager {
public:
    static constexpr double DoubleTapSeconds = 0.3;

    static void DescribeFields(Engine::Fields<SettingManager>& fields);

    void Show();
    void Hide();
    [[nodiscard]] bool IsShown() const;
    // "v1.0.0  sdk1.32.2", and " (sample)" for a player in an A/B test.
    [[nodiscard]] static std::string MakeVersionText();

protected:
    void OnCreated() override;
    void OnStarted() override;

private:
    void OnVersionClick();
    void OnLanguageClick();
    void OnDataPrivacyClick();
    void ShowFlag();

    Engine::Ref<Engine::SceneObject> _panel;
    Engine::Ref<Engine::Button> _bClose;
    Engine::Ref<Engine::Button> _bDataPrivacy;
    Engine::Ref<Engine::Button> _bLang;
    Engine::Ref<Engine::Button> _bVersion;
    Engine::Ref<Engine::Image> _langFlag;
    Engine::Ref<Engine::SceneObject> _panelBts;
    Engine::Ref<Engine::Text> _tVersion;
    double _versionLastClick = -1e9;
};

}  // namespace Tarvell::Bramblet
