#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include <gtest/gtest.h>

#include "engine/di/Container.h"
#include "engine/di/Installer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/storage/Preferences.h"
#include "framework/resources/PrefsResource.h"
#include "framework/resources/ResourcesSystem.h"
#include "support/fixtures/TestApplication.h"

// What the tests of persistent values and the services on them share: an application whose content is the test's
// own (a plain DebugSettings, so that info lines carry their prefix) and whose preferences live in a scratch folder
// that a restart keeps, and values of any kind, type and default.
namespace Brennic::ValuesTesting {

// A value whose type and default the test chooses.
template <class Base>
class TestValue final : public Base {
public:
    using Value = typename Base::Value;
    TestValue(ResourcesSystem* resources, ResourceType type, Value defaultValue = Value{})
        : Base(resources), _type(type), _defaultValue(std::move(defaultValue)) {}

    [[nodiscard]] ResourceType GetType() const override { return _type; }

protected:
    [[nodiscard]] Value GetDefaultValue() const override { return _defaultValue; }

private:
    ResourceType _type;
    Value _defaultValue;
};

// A value class of its own for each type, for containers, which bind one instance a class.
template <class Base, ResourceType Type>
class FixedValue final : public Base {
public:
    explicit FixedValue(ResourcesSystem* resources) : Base(resources) {}

    [[nodiscard]] ResourceType GetType() const override { return Type; }

protected:
    [[nodiscard]] typename Base::Value GetDefaultValue() const override { return {}; }
};

class LambdaInstaller final : public Engine::Installer {
public:
    explicit LambdaInstaller(std::function<void(Engine::Container&)> install) : _install(std::move(install)) {}
    void InstallBindings(Engine::Container& container) override { _install(container); }

private:
    std::function<void(Engine::Container&)> _install;
};

class ValuesFixture : public ::testing::Test {
protected:
    ValuesFixture() {
        _content.Write("Settings/DebugSettings.json", "{}");
        OpenStorage();
    }

    // Before the first use of the settings asset it holds.
    void WriteContent(std::string_view relativePath, std::string_view text) { _content.Write(relativePath, text); }

    // A new run of the game over the same preferences; whatever the test made in the old one must be gone.
    void Restart() {
        _app.Restart();
        OpenStorage();
    }

    // A container in a scene of its own, bound by `install` and then by the installers listed; created now and
    // started by the next frame.
    template <class... Installers>
    Engine::Container& MakeContainer(std::function<void(Engine::Container&)> install) {
        Engine::Scene& scene = _app.Get().GetScenes().CreateScene("Services " + std::to_string(++_containers));
        Engine::SceneObject& object = scene.CreateObject("Context");
        object.AddComponent<LambdaInstaller>(std::move(install));
        (object.AddComponent<Installers>(), ...);
        return object.AddComponent<Engine::Container>();
    }

    [[nodiscard]] Engine::Preferences& GetPreferences() { return _app.Get().GetPreferences(); }

    Testing::ScratchFolder _content;
    Testing::ScratchFolder _storage;
    Testing::TestApplication _app{_content.GetPath()};

private:
    void OpenStorage() { _app.Get().OpenStorage(_storage.GetPath()); }

    int _containers = 0;
};

// Values of each kind made by hand on a registry of the test's own.
using IntValue = TestValue<PrefsIntResource>;
using FloatValue = TestValue<PrefsFloatResource>;
using TextValue = TestValue<PrefsStringResource>;
using BoolValue = TestValue<PrefsBoolResource>;
using BigValue = TestValue<PrefsBigIntResource>;

class RegistryFixture : public ValuesFixture {
protected:
    // Made, initialized and registered.
    template <class T, class... Args>
    std::shared_ptr<T> Start(Args&&... args) {
        auto value = std::make_shared<T>(&_resources, std::forward<Args>(args)...);
        value->Initialize();
        return value;
    }

    ResourcesSystem _resources;
};

}  // namespace Brennic::ValuesTesting
