#pragma once

#include <string>

#include "engine/scene/Component.h"

// A label whose text is the player's language's text for `key`; it changes when the language does.
namespace Engine {
template <class T>
class Fields;
}

namespace Tarvell::Bramblet {

class LocalizedText final : public Engine::Component {
public:
    static void DescribeFields(Engine::Fields<LocalizedText>& fields);

protected:
    void OnCreated() override;

private:
    void Refresh();

    std::string _key;
};

}  // namespace Tarvell::Bramblet
