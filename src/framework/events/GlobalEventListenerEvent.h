#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/SceneObject.h"

// Calls that scene data lists for a moment of the game: each names an object of the scene and an operation that its
// components offer (see engine/animation/Operations.h), as animation events do. In content:
//     "onGlobalEventInvoke": [{"target": "Canvas/ShopButton", "operation": "Invoke"}]
// A call goes to every component of the object that offers the operation, and carries no argument (an operation that
// takes a number or a text gets 0 or the empty text). A call whose object is gone is passed over; one whose object
// offers no such operation is an error in the log. An exception from an operation ends the list and reaches the
// caller, as for the event bus.
namespace Engine {
template <class T>
class Fields;
}

namespace Brennic {

struct OperationCall {
    Engine::Ref<Engine::SceneObject> target;
    std::string operation;

    static void DescribeFields(Engine::Fields<OperationCall>& fields);

    // `caller` names who calls, for the log.
    void Invoke(std::string_view caller) const;
};

using GlobalEventListenerEvent = std::vector<OperationCall>;

// Runs the calls in order.
void InvokeCalls(const GlobalEventListenerEvent& calls, std::string_view caller);

}  // namespace Brennic
