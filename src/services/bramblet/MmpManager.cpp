/*
 * Activates the partner objects; each activation in turn starts the attribution service through
 * `AttributionPartner::OnActivated`.
 */
#include "services/bramblet/MmpManager.h"

#include "engine/content/Fields.h"
#include "engine/scene/SceneObject.h"
#include "engine/sdk/Attribution.h"
#include "engine/sdk/Sdk.h"

namespace Tarvell::Bramblet {

void MmpManager::DescribeFields(Engine::Fields<MmpManager>& fields) {
    fields.Add("partners", &MmpManager::_partners);
}

void MmpManager::Init() {
    for (const Engine::Ref<Engine::SceneObject>& partner : _partners) {
        if (Engine::SceneObject* object = partner.TryGet()) object->SetActive(true);
    }
    // Set before the event, so a listener that asks `IsInitialized` gets true.
    _initialized = true;
    OnInitialized.Invoke();
}

void AttributionPartner::OnActivated() {
    Engine::Sdk::Get().GetAttribution().Start();
}

}  // namespace Tarvell::Bramblet
