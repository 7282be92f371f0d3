#pragma once

#include "engine/content/Fields.h"
#include "ui/elements/BaseButton.h"

// The settings sheet's privacy button: a click opens the publisher layer's privacy flow, its consent screen where a
// consent applies to the player and its privacy-policy page otherwise. Without the publisher layer in the scene a
// click is an `InvalidOperationError`.
namespace Gameplay {

class PrivacyPolicyButton final : public BaseButton {
public:
    static void DescribeFields(Engine::Fields<PrivacyPolicyButton>&) {}

protected:
    void OnClick() override;
};

}  // namespace Gameplay
