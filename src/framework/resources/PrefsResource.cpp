/*
 * Carries a persistent value from the preferences into memory, through its changes and back again.
 * PrefsEncoding chooses the stored form by value type, and ControllerOf picks the controller by
 * the same type. Initialize loads the value, registers it and starts the delayed first event. Add,
 * Take and Reset work out a new value and hand it to Set, where storing, announcing and writing
 * happen in that order.
 */
#include "framework/resources/PrefsResource.h"

#include <cmath>
#include <exception>

#include <fmt/format.h>

#include "engine/app/Application.h"
#include "engine/core/Errors.h"
#include "engine/storage/Preferences.h"
#include "engine/tasks/Wait.h"
#include "framework/core/DebugSystem.h"
#include "framework/resources/ResourcesSystem.h"
#include "framework/resources/SaturatingInt.h"

namespace Brennic {

namespace {

// "[ResourceSystem] [Xp] - ": the values' own lines name the tag without the registry's "s", then the key.
std::string LinePrefix(std::string_view key) {
    return fmt::format("[ResourceSystem] [{}] - ", key);
}

// The stored format of each kind: how a value is written, and read back with the value's default.
template <class V>
struct PrefsEncoding;

template <>
struct PrefsEncoding<int> {
    static void Write(Engine::Preferences& preferences, std::string_view key, int value) {
        preferences.SetInt(key, value);
    }
    static bool TryRead(const Engine::Preferences& preferences, std::string_view key, int defaultValue, int& out) {
        out = preferences.GetInt(key, defaultValue);
        return true;
    }
};

template <>
struct PrefsEncoding<float> {
    static void Write(Engine::Preferences& preferences, std::string_view key, float value) {
        preferences.SetFloat(key, value);
    }
    static bool TryRead(const Engine::Preferences& preferences, std::string_view key, float defaultValue, float& out) {
        out = preferences.GetFloat(key, defaultValue);
        return true;
    }
};

template <>
struct PrefsEncoding<std::string> {
    static void Write(Engine::Preferences& preferences, std::string_view key, const std::string& value) {
        preferences.SetString(key, value);
    }
    static bool TryRead(const Engine::Preferences& preferences, std::string_view key, const std::string& defaultValue,
                        std::string& out) {
        out = preferences.GetString(key, defaultValue);
        return true;
    }
};

template <>
struct PrefsEncoding<bool> {
    static void Write(Engine::Preferences& preferences, std::string_view key, bool value) {
        preferences.SetInt(key, value ? 1 : 0);
    }
    static bool TryRead(const Engine::Preferences& preferences, std::string_view key, bool defaultValue, bool& out) {
        // The default is passed as an int too: a default of true goes in as 1, and 1 != 0 gives
        // true back when the key is missing.
        out = preferences.GetInt(key, defaultValue ? 1 : 0) != 0;
        return true;
    }
};

template <>
struct PrefsEncoding<BigInteger> {
    static void Write(Engine::Preferences& preferences, std::string_view key, const BigInteger& value) {
        preferences.SetString(key, ToDecimal(value));
    }
    // False, with the default in `out`, when the stored text is not a decimal integer.
    static bool TryRead(const Engine::Preferences& preferences, std::string_view key, const BigInteger& defaultValue,
                        BigInteger& out) {
        // The default goes in as text, so a missing key parses back to the default and counts as
        // success. False is left for stored text that does not parse.
        std::string text = preferences.GetString(key, ToDecimal(defaultValue));
        if (TryParseDecimal(text, out)) return true;
        out = defaultValue;
        return false;
    }
};

template <class V>
ResourcesController<V>& ControllerOf(ResourcesSystem& resources) {
    if constexpr (std::is_same_v<V, int>) {
        return resources.GetInt();
    } else if constexpr (std::is_same_v<V, float>) {
        return resources.GetFloat();
    } else if constexpr (std::is_same_v<V, std::string>) {
        return resources.GetString();
    } else if constexpr (std::is_same_v<V, bool>) {
        return resources.GetBool();
    } else {
        return resources.GetBigInt();
    }
}

template <class V>
std::string DescribeValue(const V& value) {
    if constexpr (std::is_same_v<V, BigInteger>) {
        return ToDecimal(value);
    } else {
        return fmt::format("{}", value);
    }
}

}  // namespace

template <class V>
void PrefsResource<V>::Initialize() {
    if (!_resourcesSystem) return;
    const Engine::Preferences& preferences = Engine::Application::Get().GetPreferences();
    V defaultValue = GetDefaultValue();
    if (!PrefsEncoding<V>::TryRead(preferences, GetPrefsKey(), defaultValue, _currentValue)) {
        DebugSystem::LogError(fmt::format("{}The stored value \"{}\" is not a decimal integer; {} is used instead.",
                                          LinePrefix(GetPrefsKey()), preferences.GetString(GetPrefsKey()),
                                          DescribeValue(defaultValue)));
    }
    // Registered after the read, because from here on callers can reach the value through its
    // controller and must find the loaded one.
    ControllerOf<V>(*_resourcesSystem).Register(*this);
    static_cast<void>(RaiseFirstEvent());
}

template <class V>
void PrefsResource<V>::Set(Argument value) {
    if constexpr (std::is_same_v<V, float>) {
        if (std::isnan(value))
            throw Engine::ArgumentOutOfRangeError(fmt::format("{}NaN cannot be stored", LinePrefix(GetPrefsKey())));
    }
    _currentValue = value;
    // Holds a subscriber's exception until the preference is written. If the write throws as well,
    // that exception leaves instead and this one is dropped.
    std::exception_ptr failure;
    if (OnResourceCountChanged.GetCount() > 0) {
        // A copy, so that a subscriber that sets the value again does not change what the later ones receive.
        V announced = _currentValue;
        try {
            OnResourceCountChanged.Invoke(announced);
        } catch (...) {
            failure = std::current_exception();
        }
    }
    // Writes _currentValue, not the argument. With Set(5) and a subscriber that answers with
    // Set(7), the inner call writes 7, the outer Invoke goes on announcing 5, and this line writes
    // 7 again.
    Write();
    if (failure) std::rethrow_exception(failure);
}

template <class V>
void PrefsResource<V>::Add(Argument amount)
    requires PrefsValueTraits<V>::IsNumeric
{
    // A NaN float amount passes this test, because NaN < 0 is false. The sum is then NaN, and Set
    // throws before the value changes.
    if (IsRefusedAmount(amount, "Add", "Take для уменьшения")) return;
    if constexpr (std::is_same_v<V, int>) {
        // Overflow in plain int addition is undefined behaviour. Here 2147483640 plus 10 gives
        // 2147483647.
        Set(AddSaturated(_currentValue, amount));
    } else {
        Set(_currentValue + amount);
    }
}

template <class V>
void PrefsResource<V>::Take(Argument amount)
    requires PrefsValueTraits<V>::IsNumeric
{
    if (IsRefusedAmount(amount, "Take", "Add для добавления")) return;
    if constexpr (std::is_same_v<V, int>) {
        // Zero is no limit: 5 minus 8 stores -3.
        Set(SubtractSaturated(_currentValue, amount));
    } else {
        Set(_currentValue - amount);
    }
}

template <class V>
void PrefsResource<V>::Reset() {
    Set(GetDefaultValue());
}

template <class V>
const std::string& PrefsResource<V>::GetPrefsKey() const {
    // Built on first use and not in the constructor, where a virtual call would not reach the
    // derived class's GetType. The text is then kept, so GetType must name the same member for the
    // object's whole life.
    if (_prefsKey.empty()) _prefsKey = DescribeMember(GetType());
    return _prefsKey;
}

template <class V>
bool PrefsResource<V>::IsRefusedAmount(Argument amount, std::string_view operation, std::string_view instead) const {
    // This member has no requires clause, so the explicit instantiations below compile it for text
    // too, where a comparison with 0 would not compile.
    if constexpr (PrefsValueTraits<V>::IsNumeric) {
        if (!(amount < 0)) return false;
        DebugSystem::LogError(
            fmt::format("{}Была попытка передать в метод {} отрицательное значение, используйте метод {} ресурса.",
                        LinePrefix(GetPrefsKey()), operation, instead));
        return true;
    } else {
        return false;
    }
}

template <class V>
void PrefsResource<V>::Write() {
    PrefsEncoding<V>::Write(Engine::Application::Get().GetPreferences(), GetPrefsKey(), _currentValue);
}

template <class V>
Engine::Task<> PrefsResource<V>::RaiseFirstEvent() {
    for (int frame = 0; frame < FirstEventDelayFrames; ++frame) co_await Engine::NextFrame();
    // Tested after the wait, so listeners that joined during those frames count. A value loaded as
    // 10 and set to 12 meanwhile announces 12 here, which a listener present at the change hears a
    // second time.
    if (IsDestroyed() || OnResourceCountChanged.GetCount() == 0) co_return;
    V announced = _currentValue;
    OnResourceCountChanged.Invoke(announced);
}

// The header declares these five extern, so other sources link to the members compiled here. Add
// and Take are left out for text and bool, whose constraint is not met.
template class PrefsResource<int>;
template class PrefsResource<float>;
template class PrefsResource<std::string>;
template class PrefsResource<bool>;
template class PrefsResource<BigInteger>;

}  // namespace Brennic
