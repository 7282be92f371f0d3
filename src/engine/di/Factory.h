#pragma once

#include "engine/core/Ref.h"
#include "engine/di/Inject.h"

// The placeholder factory for a product made from a parameter record: `Inject<Factory<Unit, UnitParams>>` is how the
// game asks for "whatever makes units". `Container::BindFactory<Unit, UnitParams, UnitCustomFactory>()` binds it and
// makes it hand every call to the custom factory, which the container builds and injects like any service. The
// product is an engine object (a component, usually), so it is returned as a `Ref`: the caller may keep it.
namespace Engine {

template <class TProduct, class TParams>
class Factory {
public:
    virtual ~Factory() = default;
    virtual Ref<TProduct> Create(const TParams& params) = 0;
};

namespace Detail {
// What `BindFactory` binds: a factory that passes each call on. The custom factory's `Create` may return a pointer,
// a reference, a `Ref` or a `std::shared_ptr` to the product (or to a class derived from it).
template <class TProduct, class TParams, class TCustomFactory>
class FactoryDelegate final : public Factory<TProduct, TParams> {
public:
    Ref<TProduct> Create(const TParams& params) override {
        auto&& product = _custom->Create(params);
        if constexpr (requires { product.get(); }) {
            return Ref<TProduct>(product.get());
        } else {
            return Ref<TProduct>(product);
        }
    }

private:
    Inject<TCustomFactory> _custom;
};
}  // namespace Detail

}  // namespace Engine
