#include "ui/elements/LanguageButton.h"

#include <string>

#include "engine/content/Fields.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "services/bramblet/I18nManager.h"
#include "services/bramblet/TVManager.h"

namespace Gameplay {

namespace {

Tarvell::Bramblet::I18nManager* FindLanguages() {
    Tarvell::Bramblet::TVManager* root = Tarvell::Bramblet::TVManager::GetInstance();
    return root ? &root->GetI18nManager() : nullptr;
}

}  // namespace

void LanguageButton::DescribeFields(Engine::Fields<LanguageButton>& fields) {
    fields.Add("flag", &LanguageButton::_flag);
}

void LanguageButton::OnStarted() {
    // The layer knows its languages once its objects are created, which a started object can count on.
    Tarvell::Bramblet::I18nManager* languages = FindLanguages();
    const bool severalLanguages = languages && languages->GetLanguages().size() > 1;
    GetObject().SetActive(severalLanguages);
    if (!severalLanguages) return;
    languages->OnLanguageChanged.Subscribe(this, &LanguageButton::ShowFlag);
    ShowFlag();
}

void LanguageButton::OnClick() {
    // The layer announces the change, and the flag follows.
    if (Tarvell::Bramblet::I18nManager* languages = FindLanguages()) languages->NextLanguages();
}

void LanguageButton::ShowFlag() {
    Tarvell::Bramblet::I18nManager* languages = FindLanguages();
    Engine::Image* image = _flag.TryGet();
    if (!languages || !image) return;
    std::string flag = languages->GetCurrentStrite();
    if (!flag.empty()) image->SetSprite(flag);
}

}  // namespace Gameplay
