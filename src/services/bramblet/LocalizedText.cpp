/*
 * Fills the `Text` component on its own object with the localized string, once at creation and
 * again at each language change.
 */
#include "services/bramblet/LocalizedText.h"

#include "engine/app/Application.h"
#include "engine/content/Fields.h"
#include "engine/content/Localization.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"

namespace Tarvell::Bramblet {

void LocalizedText::DescribeFields(Engine::Fields<LocalizedText>& fields) {
    fields.Add("key", &LocalizedText::_key);
}

void LocalizedText::OnCreated() {
    Engine::Application::Get().GetStatic<Engine::Localization>().OnLanguageChanged.Subscribe(this,
                                                                                             &LocalizedText::Refresh);
    // The subscription covers later changes only, so the text for the present language is filled
    // in here.
    Refresh();
}

void LocalizedText::Refresh() {
    Engine::Localization& localization = Engine::Application::Get().GetStatic<Engine::Localization>();
    // With no language set yet the label keeps its text until the event calls this again.
    if (localization.GetLanguage().empty()) return;
    if (Engine::Text* text = GetObject().GetComponent<Engine::Text>()) text->SetText(localization.Get(_key));
}

}  // namespace Tarvell::Bramblet
