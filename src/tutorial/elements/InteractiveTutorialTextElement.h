#pragma once

#include <string_view>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

// The tutorial's text: a panel ("uiView") holding a label ("textUI"). The panel pops in when shown and goes at once
// when hidden.
namespace Engine {
class SceneObject;
class Text;
template <class T>
class Fields;
}  // namespace Engine

namespace Gameplay::Tutorial {

class InteractiveTutorialTextElement final : public Engine::Component {
public:
    // In content: {"type": "InteractiveTutorialTextElement", "uiView": "Panel", "textUI": "Panel/Text"}
    static void DescribeFields(Engine::Fields<InteractiveTutorialTextElement>& fields);

    void SetText(std::string_view text, bool enable);
    void Enable();
    void Disable();
    [[nodiscard]] bool IsShown() const;

private:
    Engine::Ref<Engine::SceneObject> _uiView;
    Engine::Ref<Engine::Text> _textUI;
};

}  // namespace Gameplay::Tutorial
