#pragma once

#include <optional>

#include <fmt/format.h>

#include "engine/core/Errors.h"
#include "engine/core/TypeKey.h"
#include "engine/ecs/EcsFilter.h"
#include "engine/ecs/EcsInjectedField.h"
#include "engine/ecs/EcsWorld.h"

// A system's field for a filter: `EcsFilterRef<Inc<Unit, Health>, Exc<Dead>> _alive;`, then
// `for (EcsEntity unit : _alive)`. Filled by `EcsSystems::Inject`; valid while the world lives. Looping over it, or
// using it otherwise, before then throws InvalidOperationError.
namespace Engine {

template <class TInclude, class TExclude = Exc<>>
class EcsFilterRef final : public EcsInjectedField {
public:
    using Filter = EcsFilter<TInclude, TExclude>;

    EcsFilterRef() = default;

    [[nodiscard]] const Filter& operator*() const { return Get(); }
    [[nodiscard]] const Filter* operator->() const { return &Get(); }
    [[nodiscard]] typename Filter::Iterator begin() const { return Get().begin(); }
    [[nodiscard]] typename Filter::Sentinel end() const { return {}; }

private:
    const Filter& Get() const {
        if (!_filter) {
            throw InvalidOperationError(fmt::format("EcsFilterRef<{}, {}> was used before EcsSystems::Inject",
                                                    GetTypeName<TInclude>(), GetTypeName<TExclude>()));
        }
        return *_filter;
    }

    void InjectWorld(EcsWorld& world) override { _filter.emplace(world.Filter<TInclude, TExclude>()); }

    std::optional<Filter> _filter;
};

}  // namespace Engine
