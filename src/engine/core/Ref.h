#pragma once

#include <memory>
#include <type_traits>

#include "engine/core/Errors.h"
#include "engine/core/Object.h"

// A reference to an engine object that is kept beyond one call. It tests false once its target is destroyed, and
// using it then throws `DeadReferenceError`, so nobody re-checks pointers by hand. It does not keep the target
// alive: a destroyed target's memory is freed as soon as its last owner lets go, and the `Ref` only knows that it
// is gone. `T` may be an interface that the target implements; it need only be complete where a `Ref` is made.
namespace Engine {

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) { Reset(target); }
    Ref(T& target) { Reset(&target); }
    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(const Ref<U>& other) : _target(other._target), _object(other._object), _life(other._life) {}

    // True while the target exists and is not destroyed.
    [[nodiscard]] explicit operator bool() const { return IsAlive(); }
    [[nodiscard]] bool IsAlive() const { return _target && !_life.expired() && !_object->IsDestroyed(); }

    // The target; throws when it is gone.
    [[nodiscard]] T* Get() const {
        if (!IsAlive())
            throw DeadReferenceError(_target ? "The referenced object was destroyed" : "The reference is empty");
        return _target;
    }
    [[nodiscard]] T* operator->() const { return Get(); }
    [[nodiscard]] T& operator*() const { return *Get(); }

    // The target, or null when it is gone.
    [[nodiscard]] T* TryGet() const { return IsAlive() ? _target : nullptr; }

    void Reset(T* target = nullptr) {
        _target = target;
        _object = nullptr;
        _life.reset();
        if (!target) return;
        if constexpr (std::is_base_of_v<Object, T>) {
            _object = target;
        } else {
            _object = dynamic_cast<Object*>(target);
        }
        if (!_object) throw InvalidOperationError("A Ref can only point at an engine object");
        _life = _object->weak_from_this();
        if (_life.expired()) throw InvalidOperationError("A Ref can only point at an object that the engine owns");
    }

    // Compares targets, living or not.
    template <class U>
    [[nodiscard]] bool operator==(const Ref<U>& other) const {
        return _object == other._object;
    }
    [[nodiscard]] bool operator==(const T* other) const { return _target == other; }

private:
    template <class U>
    friend class Ref;

    T* _target = nullptr;
    Object* _object = nullptr;
    std::weak_ptr<Object> _life;
};

}  // namespace Engine
