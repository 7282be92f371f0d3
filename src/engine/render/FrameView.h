#pragma once

#include <glm/glm.hpp>

// Where one frame is drawn: the letterboxed rectangle of the target that the screen fills, and the main camera's
// view of the world in it. Rectangles are x, y, width, height in target pixels from the bottom left.
//
// The screen is read in FrameView.cpp and the camera in FrameViewCamera.cpp, since the headers of the two each
// declare a `ScreenRect` of their own and cannot meet in one file.
namespace Engine {

struct FrameView {
    // The window's framebuffer, at the screen's viewport.
    [[nodiscard]] static FrameView ForWindow();
    // An offscreen target of this size, laid out as a window of that size would be.
    [[nodiscard]] static FrameView ForTarget(glm::ivec2 size);

    // Fills the camera's part; false when there is no main camera.
    bool ReadMainCamera();

    // Screen pixels to target pixels.
    [[nodiscard]] glm::ivec4 MapScreenRect(const glm::ivec4& rect) const;

    glm::ivec2 targetSize{0};
    glm::ivec4 viewport{0};
    glm::vec2 screenSize{1080, 1920};
    float pixelScale = 1;  // target pixels per screen pixel

    bool hasCamera = false;
    glm::ivec4 cameraViewport{0};
    glm::mat4 view{1};
    glm::mat4 projection{1};
    glm::mat4 viewProjection{1};
    glm::vec3 cameraPosition{0};
    glm::vec3 cameraRight{1, 0, 0};
    glm::vec3 cameraUp{0, 1, 0};
    glm::vec3 cameraForward{0, 0, 1};
    glm::vec2 halfExtents{1};
    float nearPlane = 0;
    float farPlane = 1;
};

}  // namespace Engine
