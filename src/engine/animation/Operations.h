#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

// Operations that a component offers by name, so that content can call them: the events of an animation clip call
// "Hit" or "PlaySound" on the components of the animated object. A component offers them by deriving from
// `OffersOperations<T>` beside `Component` and listing them once, as it lists its fields:
//     class AnimationHitEvents final : public Component, public OffersOperations<AnimationHitEvents> {
//     public:
//         static void DescribeOperations(Operations<AnimationHitEvents>& operations) {
//             operations.Add("Hit", &AnimationHitEvents::OnHitEvent);
//         }
//     ...
// An operation is a method that takes nothing, a float or a string. The caller's argument carries a number and a
// text, and each operation takes the part it wants (0 or the empty text when the content gave the other kind).
// The list of a type is built once, on first use, and lives as long as the process: it describes code, not a game.
namespace Engine {

struct OperationArgument {
    std::string text;
    float number = 0;
};

class OperationTarget;

class OperationList {
public:
    using Call = std::function<void(OperationTarget& target, const OperationArgument& argument)>;
    struct Entry {
        std::string name;
        Call call;
    };

    // Null when the type offers no operation by that name.
    [[nodiscard]] const Entry* Find(std::string_view name) const {
        for (const Entry& entry : _entries) {
            if (entry.name == name) return &entry;
        }
        return nullptr;
    }
    [[nodiscard]] std::span<const Entry> GetEntries() const { return _entries; }

protected:
    // Throws `InvalidOperationError` for a name listed twice.
    void AddEntry(std::string_view name, Call call);

private:
    std::vector<Entry> _entries;
};

// What the caller sees of a component that offers operations.
class OperationTarget {
public:
    virtual ~OperationTarget() = default;
    [[nodiscard]] virtual const OperationList& GetOperations() const = 0;

protected:
    OperationTarget() = default;
    OperationTarget(const OperationTarget&) = default;
    OperationTarget& operator=(const OperationTarget&) = default;
};

template <class Owner>
class Operations : public OperationList {
public:
    // `method` may belong to a base of `Owner`, so a family of components can share one list.
    template <class Base>
        requires std::is_base_of_v<Base, Owner>
    void Add(std::string_view name, void (Base::*method)()) {
        AddEntry(name, [method](OperationTarget& target, const OperationArgument&) { (Self(target).*method)(); });
    }
    template <class Base>
        requires std::is_base_of_v<Base, Owner>
    void Add(std::string_view name, void (Base::*method)(float)) {
        AddEntry(name, [method](OperationTarget& target, const OperationArgument& argument) {
            (Self(target).*method)(argument.number);
        });
    }
    template <class Base>
        requires std::is_base_of_v<Base, Owner>
    void Add(std::string_view name, void (Base::*method)(const std::string&)) {
        AddEntry(name, [method](OperationTarget& target, const OperationArgument& argument) {
            (Self(target).*method)(argument.text);
        });
    }
    template <class Base>
        requires std::is_base_of_v<Base, Owner>
    void Add(std::string_view name, void (Base::*method)(std::string_view)) {
        AddEntry(name, [method](OperationTarget& target, const OperationArgument& argument) {
            (Self(target).*method)(argument.text);
        });
    }

private:
    static Owner& Self(OperationTarget& target) { return static_cast<Owner&>(target); }
};

template <class T>
concept DescribesOperations = requires(Operations<T>& operations) { T::DescribeOperations(operations); };

// The operation list of `T`.
template <DescribesOperations T>
[[nodiscard]] const OperationList& GetOperationList() {
    static const Operations<T> operations = [] {
        Operations<T> described;
        T::DescribeOperations(described);
        return described;
    }();
    return operations;
}

template <class T>
class OffersOperations : public OperationTarget {
public:
    [[nodiscard]] const OperationList& GetOperations() const final { return GetOperationList<T>(); }
};

}  // namespace Engine
