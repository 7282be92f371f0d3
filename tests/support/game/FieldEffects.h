#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "combat/vfx/VfxController.h"
#include "combat/vfx/VfxParent.h"
#include "combat/vfx/VfxPools.h"
#include "data/content/VfxSettings.h"
#include "data/enums/VfxType.h"
#include "data/settings/ReadSettings.h"
#include "engine/di/Container.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "framework/enums/DynamicEnum.h"

// The field's effects as the tests of spawners, merges and destroyed objects see them: every kind's template is a
// still burst named after its kind, which plays for `BurstSeconds` where it was started and then frees itself; the
// effects' services are bound as the game binds them, under a parent of effects in the game scene. What plays now
// is read from the parent's children.
namespace Gameplay::Testing {

class FieldEffects {
public:
    static constexpr float BurstSeconds = 0.5f;

    // `write(path, text)` puts a file into the test's content folder.
    template <class Write>
    explicit FieldEffects(Write write) {
        std::string rows;
        for (const auto& [type, name] : Brennic::GetMembers<VfxType>()) {
            write(fmt::format("templates/vfx/{}.json", name),
                  fmt::format(R"({{"name": "{}", "components": [{{"type": "ParticleSystem", "burstCount": 1,
                      "duration": 0.05, "lifetime": [{}, {}], "startSpeed": [0, 0], "gravity": 0,
                      "stopAction": "Deactivate"}}]}})",
                              name, BurstSeconds, BurstSeconds));
            if (!rows.empty()) rows += ", ";
            rows += fmt::format(R"({{"Type": "{0}", "Template": "templates/vfx/{0}"}})", name);
        }
        settings = ReadSettings<VfxSettings>(R"({"Elements": [)" + rows + "]}");
    }

    // Makes the parent of effects in the container's scene and binds the effects' services.
    void Bind(Engine::Container& c) {
        _parent = &c.GetObject().GetScene()->CreateObject("VfxParent").AddComponent<VfxParent>();
        c.BindInstance(*_parent).AsSelf();
        c.BindInstance(settings).AsSelf();
        c.Bind<VfxController>()
            .FromMethod([&c] { return std::make_unique<VfxController>(c.Resolve<VfxPools>(), c.Resolve<VfxParent>()); })
            .AsSelf();
        c.Bind<VfxPools>()
            .FromMethod([&c] { return std::make_unique<VfxPools>(c.Resolve<VfxSettings>(), c.Resolve<VfxParent>()); })
            .AsSelf()
            .Eager();
    }

    [[nodiscard]] VfxParent& GetParent() const { return *_parent; }

    // The effects playing now, in the order of their copies.
    [[nodiscard]] std::vector<Engine::SceneObject*> GetPlaying() const {
        std::vector<Engine::SceneObject*> playing;
        for (const auto& child : _parent->GetObject().GetChildren()) {
            if (child->IsActiveSelf()) playing.push_back(child.get());
        }
        return playing;
    }
    // Those of one kind.
    [[nodiscard]] std::vector<Engine::SceneObject*> GetPlaying(VfxType type) const {
        std::vector<Engine::SceneObject*> playing;
        for (Engine::SceneObject* effect : GetPlaying()) {
            if (effect->GetName() == Brennic::DescribeMember(type)) playing.push_back(effect);
        }
        return playing;
    }

    VfxSettings settings;

private:
    VfxParent* _parent = nullptr;
};

}  // namespace Gameplay::Testing
