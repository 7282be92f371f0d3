#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/di/IInitializable.h"
#include "engine/tasks/Task.h"
#include "framework/numbers/BigInteger.h"
#include "framework/resources/PrefsResourceType.h"
#include "framework/resources/ResourceType.h"

// A persistent value: one value of one storage kind, kept in the preferences under the name of its ResourceType
// member (its decimal value when it is no member), registered with the ResourcesSystem when the container
// initializes it, and announced on every change. A concrete value names its member and its default:
//     class Xp final : public PrefsIntResource { ... GetType() ... GetDefaultValue() ... };
// and is bound with BindPrefsResource<Xp>.
//
// The stored format, read by the next run: int and float as themselves, text as itself, bool as the int 1 or 0
// (any other int reads as true), big integers as decimal text with a leading minus sign when negative. A stored big
// integer that is not decimal text gives the default, with an error line; it stays stored until the next change.
//
// Every change goes through one setter: it stores the value, raises `OnResourceCountChanged` with it, then writes
// the preference from the value stored at that moment. So a subscriber sees the new value before it is written, and
// a subscriber that sets the value again is written first while the outer write stores the latest value. A
// subscriber that throws does not keep the value from being written; its failure then reaches the caller. Equal
// values are not filtered out. Three frames after it registers, a value raises its event once with the value it has
// then (when anyone listens), so that services that subscribed during start-up hear the loaded value.
//
// Negative amounts for `Add` and `Take` are refused with an error line. Int sums saturate at the 32-bit limits, and
// `Take` has no lower bound (callers test the amount first). Main thread only.
namespace Brennic {

class ResourcesSystem;
template <class V>
class ResourcesController;

template <class V>
class PrefsResource : public Engine::Object, public Engine::IInitializable {
public:
    using Value = V;
    using Argument = typename PrefsValueTraits<V>::Argument;
    static constexpr PrefsResourceType PrefsType = PrefsValueTraits<V>::Kind;
    static constexpr int FirstEventDelayFrames = 3;

    // Reads the preference, registers with the registry's controller of this kind and starts the first event;
    // without a registry it does nothing at all.
    void Initialize() override;

    [[nodiscard]] virtual ResourceType GetType() const = 0;

    [[nodiscard]] Argument Get() const { return _currentValue; }
    // Float values refuse NaN, which the preferences cannot keep, before anything changes.
    void Set(Argument value);
    void Add(Argument amount)
        requires PrefsValueTraits<V>::IsNumeric;
    void Take(Argument amount)
        requires PrefsValueTraits<V>::IsNumeric;

    Engine::Event<Argument> OnResourceCountChanged;

protected:
    explicit PrefsResource(ResourcesSystem* resourcesSystem) : _resourcesSystem(resourcesSystem) {}

    [[nodiscard]] virtual V GetDefaultValue() const = 0;

private:
    friend class ResourcesController<V>;

    // Back to the default, through the setter.
    void Reset();
    [[nodiscard]] const std::string& GetPrefsKey() const;
    [[nodiscard]] bool IsRefusedAmount(Argument amount, std::string_view operation, std::string_view instead) const;
    void Write();
    Engine::Task<> RaiseFirstEvent();

    ResourcesSystem* _resourcesSystem;
    V _currentValue{};
    mutable std::string _prefsKey;  // the member's name, once asked for
};

extern template class PrefsResource<int>;
extern template class PrefsResource<float>;
extern template class PrefsResource<std::string>;
extern template class PrefsResource<bool>;
extern template class PrefsResource<BigInteger>;

// The bases that concrete values derive from, one per storage kind.
class PrefsIntResource : public PrefsResource<int> {
protected:
    using PrefsResource::PrefsResource;
};

class PrefsFloatResource : public PrefsResource<float> {
protected:
    using PrefsResource::PrefsResource;
};

class PrefsStringResource : public PrefsResource<std::string> {
protected:
    using PrefsResource::PrefsResource;
};

class PrefsBoolResource : public PrefsResource<bool> {
protected:
    using PrefsResource::PrefsResource;
};

class PrefsBigIntResource : public PrefsResource<BigInteger> {
protected:
    using PrefsResource::PrefsResource;
};

}  // namespace Brennic
