#pragma once

#include <string>

#include "engine/app/Application.h"
#include "engine/content/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeKey.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

// A scene component of which one copy is the instance: the first one created registers itself, and a later copy,
// while the first lives, warns and takes its scene object out of the game (deactivated now, destroyed at the end of
// the frame). `persistAcrossScenes` keeps the instance's object across scene loads; `autoInitializeOnStart` calls
// `Initialize()` when it starts. `GetInstance()` is null before the first copy and after the instance is destroyed.
// The registration lives in the application's statics.
//     class BrennicSystems : public Singleton<BrennicSystems> { ... };
namespace Brennic {

template <class T>
class Singleton : public Engine::Component {
public:
    [[nodiscard]] static T* GetInstance() { return Registration().TryGet(); }
    [[nodiscard]] static bool Exists() { return GetInstance() != nullptr; }

    virtual void Initialize() {}

    bool autoInitializeOnStart = false;
    bool persistAcrossScenes = false;

    // Derived types list these two in their own field lists.
    template <class Derived>
    static void DescribeSingletonFields(Engine::Fields<Derived>& fields) {
        fields.Add("autoInitializeOnStart", &Singleton::autoInitializeOnStart);
        fields.Add("persistAcrossScenes", &Singleton::persistAcrossScenes);
    }

protected:
    void OnCreated() override {
        if (!Registration()) {
            Registration() = Engine::Ref<T>(static_cast<T*>(this));
            if (persistAcrossScenes) Engine::Application::Get().GetScenes().KeepAcrossLoads(GetObject());
            return;
        }
        Engine::Log::Warning("[Singleton] Instance {} already exists. Destroying {}...", Engine::GetTypeName<T>(),
                             GetObject().GetName());
        GetObject().SetActive(false);
        GetObject().Destroy();
    }

    void OnStarted() override {
        if (autoInitializeOnStart) Initialize();
    }

private:
    struct Holder {
        Engine::Ref<T> instance;
    };
    static Engine::Ref<T>& Registration() { return Engine::Application::Get().GetStatic<Holder>().instance; }
};

}  // namespace Brennic
