/*
 * Checks the registry that leads from a resource type to its persistent value, through one
 * controller for each kind. A value enters the registry when Start initializes it; from then on a
 * change made on the controller is carried out by the value, which announces and stores it. For a
 * type nobody registered, reads give a zero or empty value, changes leave just a log line, and
 * subscriptions wait until the type registers. The first announcement follows registration by
 * three frames, so tests that depend on it count frames, while the others see their effects at
 * once.
 */
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/scene/Component.h"
#include "framework/resources/ResourcesSystem.h"
#include "framework/resources/ValuesFixture.h"

namespace Brennic::ValuesTesting {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

using ResourcesSystemTests = RegistryFixture;

// A subscriber that is part of a scene object, so that it can be subscribed by method and can be
// destroyed while a subscription still names it.
class Listener final : public Engine::Component {
public:
    std::vector<int> heard;
    void Hear(int value) { heard.push_back(value); }
};

TEST_F(ResourcesSystemTests, AnUnregisteredTypeReadsAsZeroSilentlyAndEveryKindRefusesChanges) {
    const std::string line = "[ResourcesSystem] - The resource type ProgressLevel is not registered in the system";
    struct Case {
        const char* kind;
        std::function<void(ResourcesSystem&)> change;
        // The text of the line is the same for every kind, but its level is not: int and big
        // integer refuse with a debug line, while float, bool and text log an error. Unsubscribing
        // from an unregistered type is refused like a change.
        bool isError;
    };
    const Case cases[] = {
        {"int", [](ResourcesSystem& r) { r.GetInt().Set(ResourceType::ProgressLevel, 3); }, false},
        {"int add", [](ResourcesSystem& r) { r.GetInt().Add(ResourceType::ProgressLevel, 3); }, false},
        {"int reset", [](ResourcesSystem& r) { r.GetInt().Reset(ResourceType::ProgressLevel); }, false},
        {"big integer", [](ResourcesSystem& r) { r.GetBigInt().Take(ResourceType::ProgressLevel, 3); }, false},
        {"float", [](ResourcesSystem& r) { r.GetFloat().Set(ResourceType::ProgressLevel, 3); }, true},
        {"bool", [](ResourcesSystem& r) { r.GetBool().Set(ResourceType::ProgressLevel, true); }, true},
        {"text", [](ResourcesSystem& r) { r.GetString().Add(ResourceType::ProgressLevel, "x"); }, true},
        {"text unsubscribe", [](ResourcesSystem& r) { r.GetString().Unsubscribe(ResourceType::ProgressLevel, &r); },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        _app.GetLog().Clear();
        c.change(_resources);
        if (c.isError) {
            EXPECT_THAT(_app.GetLog().GetErrors(), ElementsAre(line));
        } else {
            // This compares the whole log, so exactly one line was written and nothing else.
            EXPECT_THAT(_app.GetLog().GetLines(), ElementsAre("DEBUG : " + line));
            EXPECT_EQ(_app.GetLog().GetErrorCount(), 0);
        }
    }
    // Cleared once more, so that the check for an empty log covers just the five reads.
    _app.GetLog().Clear();
    EXPECT_EQ(_resources.GetInt().Get(ResourceType::ProgressLevel), 0);
    EXPECT_EQ(_resources.GetBigInt().Get(ResourceType::ProgressLevel), 0);
    EXPECT_EQ(_resources.GetFloat().Get(ResourceType::ProgressLevel), 0.0f);
    EXPECT_FALSE(_resources.GetBool().Get(ResourceType::ProgressLevel));
    EXPECT_EQ(_resources.GetString().Get(ResourceType::ProgressLevel), "");
    EXPECT_THAT(_app.GetLog().GetLines(), IsEmpty());
    EXPECT_FALSE(GetPreferences().HasKey("ProgressLevel"));
}

TEST_F(ResourcesSystemTests, AnUnknownTypeIsNamedByItsNumber) {
    // No member has this number, so the line cannot name one.
    _resources.GetFloat().Set(static_cast<ResourceType>(42), 1);
    EXPECT_THAT(_app.GetLog().GetErrors(),
                ElementsAre("[ResourcesSystem] - The resource type 42 is not registered in the system"));
}

TEST_F(ResourcesSystemTests, ChangesGoThroughTheRegisteredValue) {
    auto hard = Start<IntValue>(ResourceType::HardCurrency, 2);
    std::vector<int> heard;
    hard->OnResourceCountChanged.Subscribe([&](int value) { heard.push_back(value); });
    ResourcesIntController& values = _resources.GetInt();
    // The steps give 2 + 5 = 7, then 7 - 10 = -3, then 4. The delayed first announcement of 2 is
    // not among the values heard, because no frame runs.
    values.Add(ResourceType::HardCurrency, 5);
    values.Take(ResourceType::HardCurrency, 10);
    values.Set(ResourceType::HardCurrency, 4);
    EXPECT_EQ(values.Get(ResourceType::HardCurrency), 4);
    // Reset goes back to the default given to Start, here 2 and not zero, and is announced and
    // stored like any other change.
    values.Reset(ResourceType::HardCurrency);
    EXPECT_THAT(heard, ElementsAre(7, -3, 4, 2));
    EXPECT_EQ(GetPreferences().GetInt("HardCurrency"), 2);
}

TEST_F(ResourcesSystemTests, ASecondValueOfOneTypeIsRefusedAndTheFirstStays) {
    GetPreferences().SetInt("HardCurrency", 6);
    auto first = Start<IntValue>(ResourceType::HardCurrency);
    // Refusal affects the registration alone. The object itself is still made, loads 6 from the
    // same preference and can be used directly.
    auto second = Start<IntValue>(ResourceType::HardCurrency);
    EXPECT_THAT(_app.GetLog().GetErrors(),
                ElementsAre("[ResourcesSystem] - The resource type HardCurrency is already registered in the system"));
    EXPECT_EQ(second->Get(), 6) << "it still reads its preference";
    // The registry knows just the first value, so the second is not told of the 9 and keeps what
    // it loaded.
    _resources.GetInt().Set(ResourceType::HardCurrency, 9);
    EXPECT_EQ(first->Get(), 9);
    EXPECT_EQ(second->Get(), 6);
}

TEST_F(ResourcesSystemTests, ATypeRegisteredUnderTwoKindsKeepsTheKindItFirstRegisteredUnder) {
    EXPECT_EQ(_resources.GetPrefsResourceType(ResourceType::GameMode), PrefsResourceType::None);
    auto mode = Start<IntValue>(ResourceType::GameMode, 1);
    // One type can be held under two kinds without an error, and each controller finds the value
    // of its own kind. Only the question which kind the type has needs a single answer, and the
    // earlier registration gives it.
    auto modeAsFloat = Start<FloatValue>(ResourceType::GameMode, 2.5f);
    EXPECT_EQ(_resources.GetPrefsResourceType(ResourceType::GameMode), PrefsResourceType::Int);
    EXPECT_EQ(_resources.GetInt().Get(ResourceType::GameMode), 1);
    EXPECT_EQ(_resources.GetFloat().Get(ResourceType::GameMode), 2.5f);
    EXPECT_EQ(_app.GetLog().GetErrorCount(), 0);
}

TEST_F(ResourcesSystemTests, ASubscriptionMadeBeforeRegistrationIsAddedOnceTheTypeRegistersAndHearsTheFirstEvent) {
    GetPreferences().SetInt("Xp", 4);
    // Two forms of subscription are made: a method of this component, and a free function filed
    // under an address that serves as its key.
    auto& listener = _app.Get().GetScenes().CreateScene("Hud").CreateObject("Counter").AddComponent<Listener>();
    std::vector<int> keyed;
    (void)_resources.GetInt().Subscribe(ResourceType::Xp, &listener, &Listener::Hear);
    (void)_resources.GetInt().Subscribe(ResourceType::Xp, &keyed, [&](int value) { keyed.push_back(value); });
    // These frames pass with nothing registered, so the subscriptions have to outlast the usual
    // delay of three frames.
    _app.RunFrames(3);
    // The delay counts from here and not from the subscribing: two silent frames, then the loaded
    // 4 on the third. The waiting subscriptions must be attached before that frame, or they would
    // miss it.
    auto xp = Start<IntValue>(ResourceType::Xp);
    _app.RunFrames(2);
    EXPECT_THAT(listener.heard, IsEmpty());
    _app.RunFrames(1);
    EXPECT_THAT(listener.heard, ElementsAre(4));
    EXPECT_THAT(keyed, ElementsAre(4));

    // Once registered, a subscription is added at once and hears the next change, not the current value.
    std::vector<int> late;
    (void)_resources.GetInt().Subscribe(ResourceType::Xp, &late, [&](int value) { late.push_back(value); });
    EXPECT_THAT(late, IsEmpty());
    xp->Add(1);
    EXPECT_THAT(late, ElementsAre(5));
    EXPECT_THAT(listener.heard, ElementsAre(4, 5));
}

TEST_F(ResourcesSystemTests, ASubscriberDestroyedWhileWaitingIsNeverAdded) {
    Engine::Scene& scene = _app.Get().GetScenes().CreateScene("Hud");
    auto& listener = scene.CreateObject("Counter").AddComponent<Listener>();
    (void)_resources.GetInt().Subscribe(ResourceType::Xp, &listener, &Listener::Hear);
    // Destroyed between subscribing and registering, when the registry still holds the waiting
    // subscription.
    listener.GetObject().Destroy();
    _app.RunFrames(3);  // the listener's memory is gone by now
    auto xp = Start<IntValue>(ResourceType::Xp);
    _app.RunFrames(4);
    // Counting the subscribers tests this directly, since a call into freed memory might well go
    // unnoticed.
    EXPECT_EQ(xp->OnResourceCountChanged.GetCount(), 0);
}

TEST_F(ResourcesSystemTests, UnsubscribeRemovesAMethodOrTheLatestFunctionOfAKey) {
    auto xp = Start<IntValue>(ResourceType::Xp);
    auto& listener = _app.Get().GetScenes().CreateScene("Hud").CreateObject("Counter").AddComponent<Listener>();
    std::vector<std::string> heard;
    // Just the address matters; the number is never read.
    int key = 0;
    ResourcesIntController& values = _resources.GetInt();
    (void)values.Subscribe(ResourceType::Xp, &listener, &Listener::Hear);
    (void)values.Subscribe(ResourceType::Xp, &key, [&](int) { heard.push_back("first"); });
    (void)values.Subscribe(ResourceType::Xp, &key, [&](int) { heard.push_back("second"); });
    // Removing a method takes the object and the method together. Removing by key takes one
    // function at a time, the newest first, so "second" goes and "first" is left to hear the
    // change.
    values.Unsubscribe(ResourceType::Xp, &listener, &Listener::Hear);
    values.Unsubscribe(ResourceType::Xp, &key);
    xp->Add(1);
    EXPECT_THAT(listener.heard, IsEmpty());
    EXPECT_THAT(heard, ElementsAre("first"));
}

TEST_F(ResourcesSystemTests, TextIsAddedByAppendingAndTakenByRemovingEveryOccurrence) {
    const auto type = static_cast<ResourceType>(7);
    auto text = Start<TextValue>(type, "x");
    ResourcesStringController& texts = _resources.GetString();
    texts.Add(type, "ab");
    EXPECT_EQ(texts.Get(type), "xab");
    texts.Set(type, "abcab");
    // Both letters go: "abcab" becomes "bcb".
    texts.Take(type, "a");
    EXPECT_EQ(texts.Get(type), "bcb");
    texts.Take(type, "");
    EXPECT_EQ(texts.Get(type), "bcb");
    texts.Set(type, "aaaa");
    // Matches are removed without overlap, so "aaaa" is two of them and nothing is left.
    texts.Take(type, "aa");
    EXPECT_EQ(texts.Get(type), "");
    // The fallback "absent" tells an empty text that was stored from a key that was never written.
    EXPECT_EQ(GetPreferences().GetString("7", "absent"), "");
}

TEST_F(ResourcesSystemTests, ResetAllPutsEveryValueBackToItsDefaultKindByKindInRegistrationOrder) {
    std::vector<std::string> order;
    // The name is copied into the subscription, because the parameter is gone by the time an
    // announcement comes; the list is shared by reference.
    auto note = [&](auto& value, std::string name) {
        value->OnResourceCountChanged.Subscribe([&order, name](auto) { order.push_back(name); });
    };
    // The kinds are mixed on purpose: timer, upgrade, soft, hard, flag. The reset is expected to
    // take the ints first (upgrade before hard), then the big integer, the float and the bool.
    auto timer = Start<FloatValue>(ResourceType::SpawningTimer, 0.5f);
    auto upgrade = Start<IntValue>(ResourceType::UpgradeCurrency, 1);
    auto soft = Start<BigValue>(ResourceType::SoftCurrency, BigInteger(2));
    auto hard = Start<IntValue>(ResourceType::HardCurrency, 3);
    auto flag = Start<BoolValue>(ResourceType::GameMode, true);
    note(timer, "timer");
    note(upgrade, "upgrade");
    note(soft, "soft");
    note(hard, "hard");
    note(flag, "flag");
    _resources.GetInt().Set(ResourceType::HardCurrency, 30);
    // Forgets the change to 30, so that the list records the reset alone.
    order.clear();
    // Only hard has moved from its default, yet all five announce: a reset is not skipped for a
    // value that is already there.
    _resources.ResetAll();
    EXPECT_THAT(order, ElementsAre("upgrade", "hard", "soft", "timer", "flag"));
    EXPECT_EQ(hard->Get(), 3);
    EXPECT_TRUE(flag->Get());
}

}  // namespace
}  // namespace Brennic::ValuesTesting
