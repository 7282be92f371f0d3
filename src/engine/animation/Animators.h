#pragma once

#include <cstddef>
#include <functional>
#include <initializer_list>
#include <set>
#include <string>
#include <string_view>
#include <vector>

// The animation phase: advances every animator that takes part once a frame by the frame's game time, in the order
// they joined, after OnFrame and tweens and before constraints. An animator takes part while it is active and
// enabled. An application static: the first animator to join creates it, which registers its frame step with the
// running application; it ends with the application and unregisters the step.
//
// It also remembers which content mistakes were reported, so that each is a warning once per application however
// many animators make it every frame.
namespace Engine {

class Animator;

class Animators {
public:
    // Throws `InvalidOperationError` when no application runs.
    Animators();
    ~Animators();
    Animators(const Animators&) = delete;
    Animators& operator=(const Animators&) = delete;

    // The running application's animation phase.
    [[nodiscard]] static Animators& Get();

    void Run();
    [[nodiscard]] size_t GetCount() const;

    // True the first time it is asked about this key (its parts, e.g. a kind of mistake and a name), false ever after.
    [[nodiscard]] bool IsFirstWarning(std::initializer_list<std::string_view> key);

private:
    friend class Animator;

    void Add(Animator& animator);
    void Remove(Animator& animator);

    // Null where an animator left during the run; such places are closed once it ends.
    std::vector<Animator*> _animators;
    bool _running = false;
    bool _hasGaps = false;
    std::set<std::string, std::less<>> _warnings;
    std::string _warningKey;  // reused, so that asking again does not allocate
    int _callbackId = 0;
};

}  // namespace Engine
