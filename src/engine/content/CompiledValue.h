#pragma once

#include <memory>
#include <span>
#include <utility>

// A field's value as loading leaves it: read from JSON once, then applied to every instance without looking at JSON
// again. Most values are plain copies; a value that refers to other objects of a template is completed from the
// objects of the instance being built. Content code does not see these: they live inside templates and settings.
namespace Engine {

class SceneObject;

namespace Detail {

// What an instance offers the values that refer to its objects.
struct InstanceContext {
    std::span<const std::shared_ptr<SceneObject>> objects;  // the instance's objects, in the template's order
    std::span<const int> targets;                           // the object of each reference of the applied field
};

template <class T>
class CompiledValue {
public:
    virtual ~CompiledValue() = default;
    virtual void Materialize(T& out, const InstanceContext& context) const = 0;
    [[nodiscard]] virtual bool RefersToObjects() const { return false; }
};

template <class T>
class PlainValue final : public CompiledValue<T> {
public:
    explicit PlainValue(T value) : _value(std::move(value)) {}
    void Materialize(T& out, const InstanceContext&) const override { out = _value; }
    [[nodiscard]] const T& GetValue() const { return _value; }

private:
    T _value;
};

// One field of an owner (a component, settings or a nested value), ready to apply to it.
class FieldAssignment {
public:
    virtual ~FieldAssignment() = default;
    virtual void Apply(void* owner, const InstanceContext& context) const = 0;
    [[nodiscard]] virtual bool RefersToObjects() const = 0;
};

}  // namespace Detail
}  // namespace Engine
