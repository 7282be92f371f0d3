#pragma once

#include <memory>
#include <string>

#include "engine/app/Application.h"
#include "engine/content/SettingsCache.h"
#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "engine/core/TypeKey.h"

// The base of a settings asset that is found by a fixed path: content/Settings/<T's short type name>.json, so that
// `SoundSettings` is Settings/SoundSettings. `GetInstance()` loads it on first use and keeps it for the application's
// life; while the file is missing it returns null, and every later call tries again. A file that cannot be read is
// one error line, and the asset then keeps its defaults (a broken file is not a missing one: the game goes on).
//     class SoundSettings : public StaticSettingsAsset<SoundSettings> { ... DescribeFields ... };
// The instance lives in the application's statics, so an application that quits takes it along.
namespace Brennic {

template <class T>
class StaticSettingsAsset {
public:
    [[nodiscard]] static T* GetInstance();

protected:
    StaticSettingsAsset() = default;

private:
    struct Holder {
        std::shared_ptr<T> instance;
    };
};

template <class T>
T* StaticSettingsAsset<T>::GetInstance() {
    Holder& holder = Engine::Application::Get().GetStatic<Holder>();
    if (holder.instance) return holder.instance.get();
    auto loaded = std::make_shared<T>();
    std::string name(Engine::Detail::GetShortTypeName(Engine::GetTypeName<T>()));
    try {
        if (!Engine::TryLoadSettings(name, *loaded)) return nullptr;
    } catch (const Engine::ContentError& error) {
        Engine::Log::Error("{}", error.what());
        loaded = std::make_shared<T>();
    }
    holder.instance = std::move(loaded);
    return holder.instance.get();
}

}  // namespace Brennic
