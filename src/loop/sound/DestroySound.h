#pragma once

#include "engine/di/Inject.h"
#include "engine/scene/Component.h"
#include "framework/sound/Sound.h"

// Plays a sound, at once, when its object is destroyed in play: a zombie's last groan, a building breaking open.
// An object that goes with the level at a level change, while the game is paused, or before the level is in play
// makes no sound.
//     {"type": "DestroySound", "_sound": "ZombieDeath"}
namespace Brennic {
class SoundSystem;
}  // namespace Brennic

namespace Engine {
template <class T>
class Fields;
}  // namespace Engine

namespace Gameplay {

class GameStateController;

class DestroySound final : public Engine::Component {
public:
    static void DescribeFields(Engine::Fields<DestroySound>& fields);

    [[nodiscard]] Brennic::Sound GetSound() const { return _sound; }
    void SetSound(Brennic::Sound sound) { _sound = sound; }

protected:
    void OnDestroyed() override;

private:
    Engine::Inject<Brennic::SoundSystem> _soundSystem;
    Engine::Inject<GameStateController> _gameStateController;

    Brennic::Sound _sound = Brennic::Sound::None;
};

}  // namespace Gameplay
