/*
 * Turns the calls listed in scene data into operations on live components. Target and operation
 * name are looked up anew on each call, so components added or removed between two raises are
 * taken into account.
 */
#include "framework/events/GlobalEventListenerEvent.h"

#include <memory>

#include "engine/animation/Operations.h"
#include "engine/content/Fields.h"
#include "engine/core/Log.h"

namespace Brennic {

void OperationCall::DescribeFields(Engine::Fields<OperationCall>& fields) {
    fields.Add("target", &OperationCall::target);
    fields.Add("operation", &OperationCall::operation);
}

void OperationCall::Invoke(std::string_view caller) const {
    Engine::SceneObject* object = target.TryGet();
    if (!object) return;
    // A copy: an operation may add or remove components.
    std::vector<std::shared_ptr<Engine::Component>> components(object->GetAllComponents().begin(),
                                                               object->GetAllComponents().end());
    bool offered = false;
    for (const std::shared_ptr<Engine::Component>& component : components) {
        auto* receiver = dynamic_cast<Engine::OperationTarget*>(component.get());
        // An operation run earlier in this loop may have destroyed a later component; the copied
        // shared pointer keeps its memory valid, so the flag can still be read.
        if (!receiver || component->IsDestroyed()) continue;
        const Engine::OperationList::Entry* entry = receiver->GetOperations().Find(operation);
        if (!entry) continue;
        offered = true;
        entry->call(*receiver, {});
    }
    // Reached with false only when no operation ran, so nothing called here can have removed
    // `object` before its name is read.
    if (!offered)
        Engine::Log::Error("{} calls the operation \"{}\" on \"{}\", but no component there offers it", caller,
                           operation, object->GetName());
}

void InvokeCalls(const GlobalEventListenerEvent& calls, std::string_view caller) {
    for (const OperationCall& call : calls) call.Invoke(caller);
}

}  // namespace Brennic
