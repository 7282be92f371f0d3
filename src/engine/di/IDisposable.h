#pragma once

// A service's end hook. The container calls it when it ends, in binding order, while every service it holds still
// exists; the services are freed afterwards. Only a binding that exposes this interface gets the call.
namespace Engine {

class IDisposable {
public:
    virtual ~IDisposable() = default;
    virtual void Dispose() = 0;
};

}  // namespace Engine
