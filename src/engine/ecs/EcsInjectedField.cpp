/*
 * Each field adds its own address to the innermost collector on its thread; with none open, it
 * stays unregistered.
 */
#include "engine/ecs/EcsInjectedField.h"

namespace Engine {

thread_local EcsInjectedField::Collector* EcsInjectedField::_collector = nullptr;

EcsInjectedField::EcsInjectedField() {
    if (_collector != nullptr) _collector->_fields.push_back(this);
}

EcsInjectedField::Collector::Collector() : _outer(_collector) {
    _collector = this;
}

EcsInjectedField::Collector::~Collector() {
    _collector = _outer;
}

}  // namespace Engine
