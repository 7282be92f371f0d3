#pragma once

#include "engine/core/Ref.h"
#include "ui/elements/BaseButton.h"

// The settings sheet's language button: a click switches to the publisher layer's next language (after the last, the
// first), whose choice the layer keeps, and `flag` shows the current language's flag, also when the language is
// changed elsewhere. With fewer than two languages the button is not shown. Without the publisher layer in the scene
// it is not shown either.
namespace Engine {
class Image;
template <class T>
class Fields;
}  // namespace Engine

namespace Gameplay {

class LanguageButton final : public BaseButton {
public:
    static void DescribeFields(Engine::Fields<LanguageButton>& fields);

protected:
    void OnStarted() override;
    void OnClick() override;

private:
    void ShowFlag();

    Engine::Ref<Engine::Image> _flag;
};

}  // namespace Gameplay
