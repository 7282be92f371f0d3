/*
 * Pays rewards into the persistent values, then plays the optional visualization and reports
 * completion. The `GiveReward` overloads all end in the one taking a vector, which starts
 * `RunRewardSequence` and does not await it. That coroutine sends each reward through `AddReward`,
 * which maps the reward's kind to a value, asks the registry for the value's storage kind and
 * picks the matching parser and controller. A parser throws on text it cannot read, and that ends
 * the sequence.
 */
#include "framework/rewards/RewardsSystem.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

#include <fmt/format.h>

#include "engine/core/Errors.h"
#include "engine/tasks/Wait.h"
#include "framework/core/DebugSystem.h"
#include "framework/numbers/BigInteger.h"
#include "framework/resources/ResourcesSystem.h"
#include "framework/rewards/IRewardVisualization.h"
#include "framework/settings/RewardsSystemSettings.h"

namespace Brennic {

namespace {

void Trace(std::string_view message) {
    if (DebugSystem::EnableBrennicMessages()) DebugSystem::Log(std::string("[RewardsSystem] - ").append(message));
}

[[noreturn]] void FailAmount(std::string_view text, std::string_view kind) {
    throw Engine::FormatError(fmt::format("[RewardsSystem] - The reward amount \"{}\" is not {}", text, kind));
}

// A missing amount counts as 0.
int ParseIntAmount(const std::string& text) {
    if (text.empty()) return 0;
    // Read as a `BigInteger` first, so that the range is tested on the exact number: "2147483648"
    // is one above the 32-bit maximum and fails here instead of wrapping in the cast.
    BigInteger value;
    if (!TryParseDecimal(text, value)) FailAmount(text, "a whole number");
    if (value > std::numeric_limits<int>::max() || value < std::numeric_limits<int>::min())
        FailAmount(text, "a 32-bit whole number");
    return static_cast<int>(value);
}

// A decimal number with a point; a missing amount counts as 0.
float ParseFloatAmount(const std::string& text) {
    if (text.empty()) return 0;
    float value = 0;
    const char* end = text.data() + text.size();
    auto [stop, error] = std::from_chars(text.data(), end, value, std::chars_format::general);
    // `from_chars` stops at the first character it cannot use, so "1.5x" yields 1.5 with `stop`
    // short of `end` and is refused. It also accepts "inf" and "nan", which the finite test turns
    // away.
    if (error != std::errc() || stop != end || !std::isfinite(value)) FailAmount(text, "a decimal number");
    return value;
}

// Has no branch of its own for empty text, unlike the other two parsers; `TryParseDecimal` decides
// that case.
BigInteger ParseBigIntAmount(const std::string& text) {
    BigInteger value;
    if (!TryParseDecimal(text, value)) FailAmount(text, "a whole number");
    return value;
}

const RewardsSystemSettings& GetSettings() {
    const RewardsSystemSettings* settings = RewardsSystemSettings::GetInstance();
    if (!settings)
        throw Engine::InvalidOperationError(
            "[RewardsSystem] - The rewards settings (Settings/RewardsSystemSettings) are missing");
    return *settings;
}

}  // namespace

void RewardsSystem::GiveReward(std::vector<RewardStruct> rewards, Completion onComplete,
                               std::shared_ptr<IRewardVisualization> visualization) {
    // The list, the completion and the visualization are moved into the coroutine's own
    // parameters, so they live on after this call returns. The cast discards the task.
    static_cast<void>(
        RunRewardSequence(_resourcesSystem.Get(), std::move(rewards), std::move(onComplete), std::move(visualization)));
}

void RewardsSystem::GiveReward(const RewardStruct& reward, Completion onComplete,
                               std::shared_ptr<IRewardVisualization> visualization) {
    GiveReward(std::vector<RewardStruct>{reward}, std::move(onComplete), std::move(visualization));
}

void RewardsSystem::GiveReward(const RewardConfiguration& configuration, Completion onComplete,
                               std::shared_ptr<IRewardVisualization> visualization) {
    GiveReward(configuration.rewardStructures, std::move(onComplete), std::move(visualization));
}

Engine::Task<> RewardsSystem::RunRewardSequence(ResourcesSystem* resources, std::vector<RewardStruct> rewards,
                                                Completion onComplete,
                                                std::shared_ptr<IRewardVisualization> visualization) {
    if (rewards.empty()) {
        DebugSystem::LogError("[RewardsSystem] - The reward structure does not contain any elements.");
    } else {
        // Nothing is rolled back when an amount throws: if the second of three rewards is
        // unreadable, the first stays paid. `resources` is a plain pointer, so its use has to stay
        // ahead of the first `co_await`.
        for (const RewardStruct& reward : rewards) AddReward(*resources, reward);
        if (visualization) co_await visualization->Invoke();
        // Without a visualization nothing has suspended yet, so the completion runs inside the
        // `GiveReward` call itself, before the caller gets control back.
        if (onComplete) onComplete();
        Trace("The reward was successfully awarded.");
    }
    co_await Engine::NextFrame();
}

void RewardsSystem::AddReward(ResourcesSystem& resources, const RewardStruct& reward) {
    ResourceType resourceType = GetSettings().GetResourceType(reward.type);
    // The storage kind decides how the text is read: "3000000000" can be added to a big integer
    // value, but for an int value it exceeds 32 bits and throws.
    switch (resources.GetPrefsResourceType(resourceType)) {
        case PrefsResourceType::Int: resources.GetInt().Add(resourceType, ParseIntAmount(reward.value)); return;
        case PrefsResourceType::Float: resources.GetFloat().Add(resourceType, ParseFloatAmount(reward.value)); return;
        case PrefsResourceType::BigInt:
            resources.GetBigInt().Add(resourceType, ParseBigIntAmount(reward.value));
            return;
        // A value that never registered arrives here as `None`, together with the kinds that have
        // no case above. Its amount is not parsed, so unreadable text raises no error on this
        // path.
        default:
            Trace(fmt::format("The specified resource {} is not an Int, Float or BigInteger type resource",
                              DescribeMember(resourceType)));
            return;
    }
}

}  // namespace Brennic
