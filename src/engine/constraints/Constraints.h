#pragma once

#include <cstddef>
#include <vector>

// The constraint phase: updates every constraint that takes part once a frame, in the order they joined, after
// OnFrame, tweens and animators. An application static: the first constraint to join creates it, which registers its
// frame step with the running application; it ends with the application and unregisters the step.
namespace Engine {

class Constraint;

class Constraints {
public:
    // Throws `InvalidOperationError` when no application runs.
    Constraints();
    ~Constraints();
    Constraints(const Constraints&) = delete;
    Constraints& operator=(const Constraints&) = delete;

    // The running application's constraint phase.
    [[nodiscard]] static Constraints& Get();

    void Run();
    [[nodiscard]] size_t GetCount() const { return _constraints.size(); }

private:
    friend class Constraint;

    void Add(Constraint& constraint);
    void Remove(Constraint& constraint);

    std::vector<Constraint*> _constraints;
    size_t _sweep = 0;  // the constraint whose source is checked next
    int _callbackId = 0;
};

}  // namespace Engine
