/*
 * Hands out one controller per storage kind, made by `GetOrMake` on the first call of its getter
 * and reused after that. Each controller gets a callback into `RegisterResourceType`, which fills
 * the map that `GetPrefsResourceType` searches.
 */
#include "framework/resources/ResourcesSystem.h"

namespace Brennic {

template <class Controller>
Controller& ResourcesSystem::GetOrMake(std::shared_ptr<Controller>& controller) {
    if (!controller) {
        // The callback holds a plain `this`, so a controller that outlives the registry must not
        // register through it.
        controller = std::make_shared<Controller>(
            [this](ResourceType type, PrefsResourceType kind) { RegisterResourceType(type, kind); });
    }
    return *controller;
}

ResourcesIntController& ResourcesSystem::GetInt() {
    return GetOrMake(_int);
}

ResourcesBigIntController& ResourcesSystem::GetBigInt() {
    return GetOrMake(_bigInt);
}

ResourcesFloatController& ResourcesSystem::GetFloat() {
    return GetOrMake(_float);
}

ResourcesBoolController& ResourcesSystem::GetBool() {
    return GetOrMake(_bool);
}

ResourcesStringController& ResourcesSystem::GetString() {
    return GetOrMake(_string);
}

PrefsResourceType ResourcesSystem::GetPrefsResourceType(ResourceType type) const {
    auto found = _resourceTypes.find(type);
    return found == _resourceTypes.end() ? PrefsResourceType::None : found->second;
}

void ResourcesSystem::ResetAll() {
    // A controller that was never requested is still null; it is skipped here, not made.
    if (_int) _int->ResetAll();
    if (_bigInt) _bigInt->ResetAll();
    if (_float) _float->ResetAll();
    if (_bool) _bool->ResetAll();
    if (_string) _string->ResetAll();
}

void ResourcesSystem::RegisterResourceType(ResourceType type, PrefsResourceType kind) {
    // `try_emplace` leaves an existing entry untouched; an assignment would let a later kind
    // replace the first.
    _resourceTypes.try_emplace(type, kind);
}

}  // namespace Brennic
