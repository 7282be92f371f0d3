#pragma once

#include "engine/scene/Component.h"

// A component that tells the container on its scene object what to build. The container calls every installer on
// its own object once, in component order, when it is created; so the installers are added before the container
// (or while the object is not yet active). An installer keeps no services: it only binds.
namespace Engine {

class Container;

class Installer : public Component {
public:
    virtual void InstallBindings(Container& container) = 0;
};

}  // namespace Engine
