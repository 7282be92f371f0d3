/*
 * Simulates the particles of one effect. Play starts it with a burst, Step ages and moves the
 * particles and emits more at the set rate, and GetLook derives size, colour and turn from a
 * particle's age. `_emitting` tells whether new particles still come, while `_playing` lasts until
 * the final one has died. Step returns true on the step in which the effect ends but leaves the
 * stop action to Finish, which the caller runs.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/constants.hpp>

#include "engine/content/Fields.h"
#include "engine/render/Renderables.h"
#include "engine/scene/SceneObject.h"

namespace Engine {
namespace {

// Rubble tumbles at up to this many turns a second.
constexpr float MaxSpinTurns = 2.0f;

// Any unit vector at right angles to `axis`.
glm::vec3 GetPerpendicular(const glm::vec3& axis) {
    // Crossing two nearly parallel vectors gives almost zero, which cannot be normalised, so an
    // axis close to vertical is crossed with x instead.
    glm::vec3 other = std::abs(axis.y) < 0.9f ? glm::vec3(0, 1, 0) : glm::vec3(1, 0, 0);
    return glm::normalize(glm::cross(axis, other));
}

}  // namespace

void ParticleSystem::DescribeFields(Fields<ParticleSystem>& fields) {
    fields.Add("shape", &ParticleSystem::_shape);
    fields.Add("burstCount", &ParticleSystem::_burstCount);
    fields.Add("rate", &ParticleSystem::_rate);
    fields.Add("duration", &ParticleSystem::_duration);
    fields.Add("looping", &ParticleSystem::_looping);
    fields.Add("lifetime", &ParticleSystem::_lifetime);
    fields.Add("startSpeed", &ParticleSystem::_startSpeed);
    fields.Add("spreadAngle", &ParticleSystem::_spreadAngle);
    fields.Add("gravity", &ParticleSystem::_gravity);
    fields.Add("emitRadius", &ParticleSystem::_emitRadius);
    fields.Add("startSize", &ParticleSystem::_startSize);
    fields.Add("endSizeScale", &ParticleSystem::_endSizeScale);
    fields.Add("startColor", &ParticleSystem::_startColor);
    fields.Add("endColor", &ParticleSystem::_endColor);
    fields.Add("maxParticles", &ParticleSystem::_maxParticles);
    fields.Add("playOnActivation", &ParticleSystem::_playOnActivation);
    fields.Add("stopAction", &ParticleSystem::_stopAction);
}

ParticleSystem::~ParticleSystem() {
    if (_registry) _registry->Remove(*this);
}

void ParticleSystem::OnActivated() {
    if (!_registry) Renderables::Get().Add(*this);
    if (_playOnActivation) Play();
}

// An effect put away is put away clean, and its stop action does not run.
void ParticleSystem::OnDeactivated() {
    Stop(true);
    // Stop leaves this set, and a later Step would then find the effect ended and return true.
    _playing = false;
    if (_registry) _registry->Remove(*this);
}

void ParticleSystem::Play() {
    auto capacity = static_cast<size_t>(std::max(_maxParticles, 0));
    // Has to come before the burst, because Emit never fills the vector past its capacity.
    // Particles still alive from an earlier play are kept and take up room.
    if (_particles.capacity() < capacity) _particles.reserve(capacity);
    _playing = true;
    _emitting = true;
    _emitTime = 0;
    _emitCarry = 0;
    Emit(_burstCount);
}

void ParticleSystem::Stop(bool clearParticles) {
    _emitting = false;
    if (clearParticles) _particles.clear();
}

ParticleSystem::ParticleLook ParticleSystem::GetLook(const Particle& particle) const {
    // A lifetime of zero counts as fully aged rather than dividing by it.
    float t = particle.lifetime > 0 ? std::clamp(particle.age / particle.lifetime, 0.0f, 1.0f) : 1.0f;
    // Size runs in a straight line from 1 to `_endSizeScale`: a particle of size 2 with a scale of
    // 0.5 is 1.5 at half its life.
    return {particle.size * (1 + (_endSizeScale - 1) * t), _startColor + (_endColor - _startColor) * t,
            glm::angleAxis(particle.angle, particle.spinAxis)};
}

bool ParticleSystem::Step(float seconds) {
    if (!_playing && _particles.empty()) return false;
    // Goes from the back so that a dead particle can be replaced by the last one, which has
    // already been stepped. The order of particles is not kept.
    for (size_t i = _particles.size(); i-- > 0;) {
        Particle& particle = _particles[i];
        particle.age += seconds;
        if (particle.age >= particle.lifetime) {
            particle = _particles.back();
            _particles.pop_back();
            continue;
        }
        particle.velocity.y -= _gravity * seconds;
        particle.position += particle.velocity * seconds;
        particle.angle += particle.spinSpeed * seconds;
    }
    // Comes after the movement, so new particles begin at age 0 where they were emitted.
    if (_emitting) {
        _emitTime += seconds;
        // Carries the fraction over to later steps: a rate of 30 with steps of 0.05 s owes 1.5, so
        // one particle comes now and two the next time.
        _emitCarry += _rate * seconds;
        auto owed = static_cast<int>(std::floor(_emitCarry));
        _emitCarry -= static_cast<float>(owed);
        Emit(owed);
        if (_emitTime >= _duration) {
            if (_looping && _duration > 0) {
                // Keeps the overshoot: a duration of 2 reached at 2.1 goes on from 0.1. A step
                // longer than several durations still gives only one burst. The check for a
                // positive duration matters, as fmod by zero is not a number.
                _emitTime = std::fmod(_emitTime, _duration);
                Emit(_burstCount);
            } else {
                _emitting = false;
            }
        }
    }
    // Particles emitted in this very step keep the effect going. Clearing `_playing` makes the end
    // reported once per play.
    if (_playing && !_emitting && _particles.empty()) {
        _playing = false;
        return true;
    }
    return false;
}

void ParticleSystem::Emit(int count) {
    auto room = static_cast<int>(std::min<size_t>(_particles.capacity(), static_cast<size_t>(_maxParticles))) -
                static_cast<int>(_particles.size());
    // What does not fit is dropped, not owed: a burst of 8 with room for 5 gives 5.
    count = std::min(count, room);
    if (count <= 0) return;
    Random& random = Renderables::Get().GetParticleRandom();
    const Transform& transform = GetTransform();
    glm::vec3 origin = transform.GetPosition();
    glm::vec3 up = transform.GetUp();
    // An up vector of almost no length cannot be normalised, so world up stands in.
    up = glm::dot(up, up) > 1e-12f ? glm::normalize(up) : glm::vec3(0, 1, 0);
    glm::vec3 side = GetPerpendicular(up);
    glm::vec3 front = glm::cross(up, side);
    // An angle of 0 gives a single direction, 90 a half sphere and 180 the whole sphere.
    float minCos = std::cos(glm::radians(std::clamp(_spreadAngle, 0.0f, 180.0f)));
    for (int i = 0; i < count; ++i) {
        // Uniform over the cap of the cone.
        float cosine = random.Range(minCos, 1.0f);
        // Rounding could push the difference just below zero, and its square root would not be a
        // number.
        float sine = std::sqrt(std::max(0.0f, 1 - cosine * cosine));
        float around = random.Range(0.0f, glm::two_pi<float>());
        glm::vec3 direction = up * cosine + (side * std::cos(around) + front * std::sin(around)) * sine;
        // Lies along the particle's own direction, so it starts further out on the line it flies.
        glm::vec3 offset = _emitRadius > 0 ? direction * random.Range(0.0f, _emitRadius) : glm::vec3(0);
        glm::vec3 axis(random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f));
        // Three draws near zero give no usable axis.
        axis = glm::dot(axis, axis) > 1e-6f ? glm::normalize(axis) : up;
        _particles.push_back({
            .position = origin + offset,
            .velocity = direction * random.Range(_startSpeed.x, _startSpeed.y),
            .spinAxis = axis,
            .spinSpeed = random.Range(-MaxSpinTurns, MaxSpinTurns) * glm::two_pi<float>(),
            .angle = random.Range(0.0f, glm::two_pi<float>()),
            .age = 0,
            .lifetime = random.Range(_lifetime.x, _lifetime.y),
            .size = random.Range(_startSize.x, _startSize.y),
        });
    }
}

// Deactivating or destroying the object may take this system off the registry's list, so a caller
// going through that list has to allow for it.
void ParticleSystem::Finish() {
    switch (_stopAction) {
        case ParticleStopAction::None: break;
        case ParticleStopAction::Deactivate: GetObject().SetActive(false); break;
        case ParticleStopAction::Destroy: GetObject().Destroy(); break;
    }
}

}  // namespace Engine
