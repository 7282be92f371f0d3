/*
 * Routes the changes made through its methods into SetProgress(), which checks, clamps, stores and
 * then announces, so a listener that reads the field finds the value it was given.
 */
#include "framework/startup/LoadingSceneProgressor.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/content/Fields.h"
#include "engine/core/Errors.h"

namespace Brennic {

void LoadingSceneProgressor::DescribeFields(Engine::Fields<LoadingSceneProgressor>& fields) {
    DescribeSingletonFields(fields);
    fields.Add("progress", &LoadingSceneProgressor::progress);
}

void LoadingSceneProgressor::Initialize() {
    SetProgress(0);
}

void LoadingSceneProgressor::SetProgress(float value) {
    // Checked first because std::clamp would let NaN through.
    if (std::isnan(value)) throw Engine::ArgumentOutOfRangeError("A loading progress must be a number");
    progress = std::clamp(value, 0.0f, 1.0f);
    OnProgressChanged.Invoke(progress);
}

void LoadingSceneProgressor::AddProgress(float amount) {
    // The sum is clamped: 0.8 plus 0.5 gives 1, and 0.2 minus 0.5 gives 0.
    SetProgress(progress + amount);
}

void LoadingSceneProgressor::OnDestroyed() {
    // A fresh event rather than `Event::Clear`, which erases handlers from the list it is walking.
    std::destroy_at(&OnProgressChanged);
    // The member must be a live object again, as its destructor still runs with this component's.
    std::construct_at(&OnProgressChanged);
}

}  // namespace Brennic
