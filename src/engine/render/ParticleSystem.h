#pragma once

#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/content/EnumNames.h"
#include "engine/render/MeshShape.h"
#include "engine/scene/Component.h"

// A one-shot or looping burst of particles: dust puffs, sparks, rubble. Particles leave from its object's world
// position (within `emitRadius`), up its object's up axis within a cone of `spreadAngle` degrees, then fly free in
// the world under gravity, growing or shrinking and changing colour over their life. They are stepped in game time
// in the animation phase (an advertisement that stops time freezes them) and drawn instanced: as soft round quads that
// face the camera, or as tiny lit shapes.
//
// With `playOnActivation` it plays each time its object becomes active; `Play` and `Stop` do it by hand. When it has
// finished (no longer emitting and its last particle gone) its stop action may deactivate or destroy its object, so
// a pooled effect frees itself. Deactivating the object clears its particles. Its particles are kept in a buffer of
// `maxParticles` made on the first play, so a warm system does not allocate.
namespace Engine {

template <class T>
class Fields;
class Renderables;

enum class ParticleStopAction { None, Deactivate, Destroy };
enum class ParticleShape { Quad, Box, Sphere, Cone, Wedge };

template <>
struct EnumNames<ParticleStopAction> {
    static constexpr std::pair<ParticleStopAction, std::string_view> members[] = {
        {ParticleStopAction::None, "None"},
        {ParticleStopAction::Deactivate, "Deactivate"},
        {ParticleStopAction::Destroy, "Destroy"}};
};

template <>
struct EnumNames<ParticleShape> {
    static constexpr std::pair<ParticleShape, std::string_view> members[] = {{ParticleShape::Quad, "Quad"},
                                                                             {ParticleShape::Box, "Box"},
                                                                             {ParticleShape::Sphere, "Sphere"},
                                                                             {ParticleShape::Cone, "Cone"},
                                                                             {ParticleShape::Wedge, "Wedge"}};
};

class ParticleSystem final : public Component {
public:
    struct Particle {
        glm::vec3 position;
        glm::vec3 velocity;
        glm::vec3 spinAxis;
        float spinSpeed;  // radians a second
        float angle;
        float age;
        float lifetime;
        float size;  // at birth, in world units
    };

    // What each particle looks like now.
    struct ParticleLook {
        float size;
        glm::vec4 color;
        glm::quat rotation;
    };

    ParticleSystem() = default;
    ~ParticleSystem() override;

    static void DescribeFields(Fields<ParticleSystem>& fields);

    // Starts emitting again from the beginning (the burst, then the rate); particles still flying go on.
    void Play();
    // Stops emitting; the particles in flight live out their lives unless cleared.
    void Stop(bool clearParticles = false);
    // From `Play` until it has finished.
    [[nodiscard]] bool IsPlaying() const { return _playing; }
    [[nodiscard]] bool IsEmitting() const { return _emitting; }
    [[nodiscard]] std::span<const Particle> GetParticles() const { return _particles; }
    [[nodiscard]] ParticleLook GetLook(const Particle& particle) const;

    // Settings
    [[nodiscard]] ParticleShape GetShape() const { return _shape; }
    void SetShape(ParticleShape shape) { _shape = shape; }
    [[nodiscard]] int GetBurstCount() const { return _burstCount; }
    void SetBurstCount(int count) { _burstCount = count; }
    [[nodiscard]] float GetRate() const { return _rate; }
    void SetRate(float perSecond) { _rate = perSecond; }
    void SetDuration(float seconds) { _duration = seconds; }
    void SetLooping(bool looping) { _looping = looping; }
    // Lifetimes, speeds and sizes are drawn uniformly between the two values.
    void SetLifetime(glm::vec2 seconds) { _lifetime = seconds; }
    void SetStartSpeed(glm::vec2 speed) { _startSpeed = speed; }
    void SetSpreadAngle(float degrees) { _spreadAngle = degrees; }
    void SetGravity(float acceleration) { _gravity = acceleration; }
    void SetStartSize(glm::vec2 size) { _startSize = size; }
    // The size at the end of a life, as a share of the size at birth.
    void SetEndSizeScale(float scale) { _endSizeScale = scale; }
    void SetColors(const glm::vec4& start, const glm::vec4& end) {
        _startColor = start;
        _endColor = end;
    }
    void SetMaxParticles(int count) { _maxParticles = count; }
    [[nodiscard]] bool IsPlayingOnActivation() const { return _playOnActivation; }
    void SetPlayOnActivation(bool play) { _playOnActivation = play; }
    [[nodiscard]] ParticleStopAction GetStopAction() const { return _stopAction; }
    void SetStopAction(ParticleStopAction action) { _stopAction = action; }

protected:
    void OnActivated() override;
    void OnDeactivated() override;

private:
    friend class Renderables;

    // One step of game time; true when the system finished in it.
    bool Step(float seconds);
    void Emit(int count);
    void Finish();

    ParticleShape _shape = ParticleShape::Quad;
    int _burstCount = 12;
    float _rate = 0;
    float _duration = 1;
    bool _looping = false;
    glm::vec2 _lifetime{0.5f, 0.8f};
    glm::vec2 _startSpeed{2, 4};
    float _spreadAngle = 35;
    float _gravity = 9.8f;
    float _emitRadius = 0;
    glm::vec2 _startSize{0.25f, 0.4f};
    float _endSizeScale = 0;
    glm::vec4 _startColor{1};
    glm::vec4 _endColor{1, 1, 1, 0};
    int _maxParticles = 64;
    bool _playOnActivation = true;
    ParticleStopAction _stopAction = ParticleStopAction::None;

    std::vector<Particle> _particles;
    float _emitTime = 0;   // seconds since `Play`
    float _emitCarry = 0;  // a part of the next particle that the rate has owed
    bool _playing = false;
    bool _emitting = false;
    Renderables* _registry = nullptr;  // while listed there
    size_t _registryIndex = 0;
};

}  // namespace Engine
