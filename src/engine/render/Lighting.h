#pragma once

#include <glm/glm.hpp>

// The light the world is drawn in: a warm sun that casts the soft ground shadows, and a cool shade from the sky
// (blended toward the ground's bounce on faces that look down), so low-poly toys read by their faces. An application
// static (`Lighting::Get()`), so the game can set a level's mood whether or not anything draws. Colours are linear
// light, not paint: 1 is the sun at full strength.
namespace Engine {

struct Lighting {
    [[nodiscard]] static Lighting& Get();

    // Where the sunlight travels: down, away from the camera and to the right, so that a shadow falls behind and
    // beside what casts it and the faces toward the player are lit.
    glm::vec3 sunDirection = glm::normalize(glm::vec3(0.45f, -1.0f, 0.55f));
    glm::vec3 sunColor{1.0f, 0.86f, 0.68f};
    glm::vec3 skyColor{0.46f, 0.55f, 0.72f};
    glm::vec3 groundColor{0.40f, 0.36f, 0.32f};
    // How much of the sun a ground shadow takes away.
    float shadowStrength = 0.8f;
    // The width of a shadow's blurred edge, in world units.
    float shadowSoftness = 0.22f;
    // What shows where nothing is drawn (sRGB): a hazy sky that sits well beside any ground palette.
    glm::vec3 clearColor{0.80f, 0.87f, 0.93f};
};

}  // namespace Engine
