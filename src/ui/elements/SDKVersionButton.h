#pragma once

#include "engine/core/Ref.h"
#include "ui/elements/BaseButton.h"

// The settings sheet's version line: "v" and the game's version, then the publisher layer's ("  sdk" and its
// version), and the player's A/B sample in parentheses when there is one. Two taps less than
// `DoubleTapSeconds` of game time apart open the advertisement network's debugger, for the developer.
namespace Engine {
class Text;
template <class T>
class Fields;
}  // namespace Engine

namespace Gameplay {

class SDKVersionButton final : public BaseButton {
public:
    static constexpr double DoubleTapSeconds = 0.3;

    static void DescribeFields(Engine::Fields<SDKVersionButton>& fields);

protected:
    void Initialize() override;
    void OnClick() override;

private:
    Engine::Ref<Engine::Text> _sdkTextComponent;
    double _versionLastClick = -1e9;  // seconds of game time; long ago, so that the first tap is never a double
};

}  // namespace Gameplay
