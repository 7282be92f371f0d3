/*
 * Links the open collectors into a per-thread stack through `_outer`, so they must close in
 * reverse order of opening.
 */
#include "engine/di/Inject.h"

namespace Engine {
namespace {
thread_local InjectionCollector* innermost = nullptr;
}

InjectionCollector::InjectionCollector() : _outer(innermost) {
    innermost = this;
}
InjectionCollector::~InjectionCollector() {
    innermost = _outer;
}
InjectionCollector* InjectionCollector::GetCurrent() {
    return innermost;
}

}  // namespace Engine
