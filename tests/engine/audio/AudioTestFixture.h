#pragma once

#include <cmath>
#include <cstdlib>
#include <memory>
#include <numbers>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <AL/al.h>
#include <gtest/gtest.h>

#include "engine/app/Application.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/Assets.h"
#include "engine/core/Errors.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "support/fixtures/TestApplication.h"

namespace Engine {

// An application whose content folder is a scratch folder the test fills. The device is OpenAL's null output,
// which plays in real time and is heard nowhere, unless the environment names another.
class AudioTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { setenv("ALSOFT_DRIVERS", "null", 0); }

    AudioTest() : application(folder.GetPath()) {}

    void Write(std::string_view relativePath, std::string_view text) { folder.Write(relativePath, text); }
    [[nodiscard]] Assets& GetAssets() { return application.Get().GetStatic<Assets>(); }
    [[nodiscard]] Scene& GetScene() {
        if (!_scene) _scene = &application.Get().GetScenes().CreateScene("Test");
        return *_scene;
    }
    [[nodiscard]] AudioSource& AddSource(std::string name = "Source") {
        return GetScene().CreateObject(std::move(name)).AddComponent<AudioSource>();
    }

    // A sine of 440 Hz at half scale.
    [[nodiscard]] static std::shared_ptr<const AudioClip> MakeTone(double seconds, std::string name = "Tone") {
        std::vector<float> samples(static_cast<size_t>(seconds * AudioClip::SampleRate));
        for (size_t i = 0; i < samples.size(); ++i)
            samples[i] = 0.5f * static_cast<float>(std::sin(2 * std::numbers::pi * 440 * static_cast<double>(i) /
                                                            AudioClip::SampleRate));
        return AudioClip::FromFloats(std::move(name), samples);
    }

    // What OpenAL says of the source's own voice.
    [[nodiscard]] static ALint GetState(const AudioSource& source) {
        ALint state = 0;
        alGetSourcei(source.GetNativeSource(), AL_SOURCE_STATE, &state);
        return state;
    }
    [[nodiscard]] static float GetNativeFloat(const AudioSource& source, ALenum property) {
        ALfloat value = -1;
        alGetSourcef(source.GetNativeSource(), property, &value);
        return value;
    }

    ::Testing::ScratchFolder folder;
    ::Testing::TestApplication application;

private:
    Scene* _scene = nullptr;
};

}  // namespace Engine
