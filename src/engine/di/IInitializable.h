#pragma once

// A service's start hook. The container calls it once, when the container starts (before the first frame of its
// scene), after every service it holds is built and injected, in binding order. Only a binding that exposes this
// interface gets the call: a service bound as its own class alone is never initialized.
namespace Engine {

class IInitializable {
public:
    virtual ~IInitializable() = default;
    virtual void Initialize() = 0;
};

}  // namespace Engine
