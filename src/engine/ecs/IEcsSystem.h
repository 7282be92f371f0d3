#pragma once

// One rule of play that runs over a world every frame, e.g. moving units or applying damage. A system is built by
// `EcsSystems::Add`, which owns it from then on; its fields of type `EcsPoolRef`, `EcsFilterRef` and `EcsShared` are
// filled by `EcsSystems::Inject`, before `Init`. Every hook does nothing unless overridden.
namespace Engine {

class EcsSystems;

class IEcsSystem {
public:
    virtual ~IEcsSystem() = default;

    virtual void Init(EcsSystems& /*systems*/) {}
    virtual void Run(EcsSystems& /*systems*/) {}
    virtual void Destroy(EcsSystems& /*systems*/) {}
};

}  // namespace Engine
