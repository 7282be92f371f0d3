#pragma once

#include <string>

#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeKey.h"
#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"

// A scene component that makes itself: `GetInstance()` creates, on first use, an object named by T's full type name
// in the active scene, keeps it across scene loads, adds a T, registers it and calls its `Initialize()`. Only
// `GetInstance()` registers; a copy placed in a scene while the instance lives warns and takes its object out of the
// game. The registration lives in the application's statics.
namespace Brennic {

template <class T>
class AutoSingleton : public Engine::Component {
public:
    [[nodiscard]] static T& GetInstance();
    [[nodiscard]] static bool Exists() { return Registration().IsAlive(); }

protected:
    virtual void Initialize() {}

    void OnCreated() override {
        if (!Registration()) return;
        Engine::Log::Warning("[Singleton] Instance {} already exists. Destroying {}...", Engine::GetTypeName<T>(),
                             GetObject().GetName());
        GetObject().SetActive(false);
        GetObject().Destroy();
    }

private:
    struct Holder {
        Engine::Ref<T> instance;
    };
    static Engine::Ref<T>& Registration() { return Engine::Application::Get().GetStatic<Holder>().instance; }
};

template <class T>
T& AutoSingleton<T>::GetInstance() {
    if (T* instance = Registration().TryGet()) return *instance;
    Engine::SceneManager& scenes = Engine::Application::Get().GetScenes();
    Engine::Scene* scene = scenes.GetActiveScene();
    if (!scene) throw Engine::InvalidOperationError(std::string(Engine::GetTypeName<T>()).append(" needs a scene"));
    Engine::SceneObject& object = scene->CreateObject(std::string(Engine::GetTypeName<T>()));
    scenes.KeepAcrossLoads(object);
    T& instance = object.AddComponent<T>();
    Registration() = Engine::Ref<T>(&instance);
    static_cast<AutoSingleton&>(instance).Initialize();
    return instance;
}

}  // namespace Brennic
