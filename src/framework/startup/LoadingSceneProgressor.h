#pragma once

#include "engine/core/Event.h"
#include "framework/core/Singleton.h"

// The loading progress of the start, 0..1, shared by whoever loads and whoever shows it: the initialization sequence
// publishes the first game scene's load here, and the loading scene's panel listens. It lives in the loading scene;
// when it goes, its listeners go with it.
namespace Brennic {

class LoadingSceneProgressor final : public Singleton<LoadingSceneProgressor> {
public:
    static void DescribeFields(Engine::Fields<LoadingSceneProgressor>& fields);

    // Back to 0, announced.
    void Initialize() override;
    // Kept within 0..1, then announced; a value that is no number is an `ArgumentOutOfRangeError`.
    void SetProgress(float progress);
    void AddProgress(float amount);
    [[nodiscard]] float GetProgress() const { return progress; }

    Engine::Event<float> OnProgressChanged;

    float progress = 0;

protected:
    void OnDestroyed() override;
};

}  // namespace Brennic
