#pragma once

#include <utility>

#include "engine/core/Event.h"

// A value that announces every assignment, the same value again included, to `OnValueChanged` with the new value.
// Handlers receive the value that was assigned, even when one of them assigns another before the rest are called.
namespace Brennic {

template <class T>
class EventField {
public:
    EventField() = default;
    EventField(const EventField&) = delete;
    EventField& operator=(const EventField&) = delete;

    [[nodiscard]] const T& GetValue() const { return _value; }
    void SetValue(T value) {
        _value = value;
        OnValueChanged.Invoke(value);
    }
    EventField& operator=(T value) {
        SetValue(std::move(value));
        return *this;
    }
    [[nodiscard]] operator T() const { return _value; }

    Engine::Event<const T&> OnValueChanged;

private:
    T _value{};
};

}  // namespace Brennic
