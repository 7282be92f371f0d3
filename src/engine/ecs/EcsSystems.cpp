/*
 * Takes the systems through one-way stages. Inject, Init and Run check with RequireStage that
 * their turn has come, while Destroy is accepted at any stage and works once. The hooks walk the
 * same entry list forwards, and _initializedCount carries over from Init to Destroy to tell how
 * far that walk got.
 */
#include "engine/ecs/EcsSystems.h"

#include <exception>

#include <fmt/format.h>

#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "engine/ecs/EcsWorld.h"

namespace Engine {

EcsSystems::~EcsSystems() {
    Destroy();
}

void EcsSystems::InjectAll(std::span<const EcsInjection::SharedObject> objects) {
    RequireStage(Stage::Building, "Inject");
    for (size_t i = 0; i < objects.size(); ++i) {
        if (objects[i].object == nullptr) {
            throw InvalidOperationError(fmt::format("EcsSystems::Inject: the shared {} is null", objects[i].typeName));
        }
        // Types are compared without const, so a const LevelGrid pointer and a LevelGrid lvalue
        // clash here.
        for (size_t j = 0; j < i; ++j) {
            if (objects[j].type == objects[i].type) {
                throw InvalidOperationError(
                    fmt::format("EcsSystems::Inject: two shared objects of type {}", objects[i].typeName));
            }
        }
    }
    for (const Entry& entry : _entries) {
        for (EcsInjectedField* field : entry.fields) field->InjectWorld(_world);
    }
    for (const Entry& entry : _entries) {
        const EcsInjection injection(_world, objects, entry.name);
        for (EcsInjectedField* field : entry.fields) field->InjectShared(injection);
    }
    // Reached only when nothing threw; after a failure the stage is still Building and Inject may
    // be called again.
    _stage = Stage::Injected;
}

void EcsSystems::Init() {
    if (_stage == Stage::Building) InjectAll({});
    RequireStage(Stage::Injected, "Init");
    // Stays so if a hook throws, which bars a second Init and Run. If the third system of five
    // throws, the count is 2 and Destroy calls the first two hooks.
    _stage = Stage::Initializing;
    for (const Entry& entry : _entries) {
        entry.system->Init(*this);
        ++_initializedCount;
    }
    _stage = Stage::Initialized;
}

void EcsSystems::Run() {
    RequireStage(Stage::Initialized, "Run");
    if (_world.IsDestroyed()) throw InvalidOperationError("EcsSystems::Run: the world was destroyed");
    for (const Entry& entry : _entries) {
        try {
            entry.system->Run(*this);
        } catch (const std::exception& exception) {
            Log::Error("{}: {}", entry.name, exception.what());
        }
    }
}

void EcsSystems::Destroy() {
    if (_stage == Stage::Destroyed) return;
    // Set before the hooks run, so a hook that calls Destroy returns at once instead of freeing
    // the systems under the loop.
    _stage = Stage::Destroyed;
    // The hooks would reach freed pools.
    if (_world.IsDestroyed() && _initializedCount > 0) {
        Log::Error("EcsSystems::Destroy: the world was destroyed first; the systems' Destroy hooks are skipped");
        _initializedCount = 0;
    }
    for (size_t i = 0; i < _initializedCount; ++i) {
        try {
            _entries[i].system->Destroy(*this);
        } catch (const std::exception& exception) {
            Log::Error("{}: {}", _entries[i].name, exception.what());
        }
    }
    FreeSystems();
}

void EcsSystems::RequireStage(Stage stage, std::string_view operation) const {
    if (_stage != stage) {
        throw InvalidOperationError(fmt::format("EcsSystems::{} was called {}; it belongs {}", operation,
                                                GetStageName(_stage), GetStageName(stage)));
    }
}

// The phrases complete RequireStage's message, e.g. for Run too early: was called before Inject;
// it belongs after Init.
std::string_view EcsSystems::GetStageName(Stage stage) {
    switch (stage) {
        case Stage::Building: return "before Inject";
        case Stage::Injected: return "after Inject";
        case Stage::Initializing: return "during or after a failed Init";
        case Stage::Initialized: return "after Init";
        case Stage::Destroyed: return "after Destroy";
    }
    return {};
}

// Popped one at a time because clearing a vector promises no order of destruction.
void EcsSystems::FreeSystems() {
    while (!_entries.empty()) _entries.pop_back();
}

}  // namespace Engine
