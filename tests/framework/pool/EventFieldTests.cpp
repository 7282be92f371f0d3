/*
 * Checks that a field announces each assignment to its subscribers, equal values included, and
 * what they hear when one of them assigns again during the announcement.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/pool/EventField.h"

namespace Brennic {
namespace {

TEST(EventFieldTests, EveryAssignmentIsAnnouncedWithItsValueTheSameOneAgainToo) {
    EventField<int> field;
    EXPECT_EQ(field.GetValue(), 0);
    std::vector<int> heard;
    int id = field.OnValueChanged.Subscribe([&](const int& value) { heard.push_back(value); });
    field = 3;
    field.SetValue(3);
    EXPECT_EQ(heard, (std::vector<int>{3, 3}));
    int read = field;
    EXPECT_EQ(read, 3);

    field.OnValueChanged.Unsubscribe(id);
    field = 4;
    EXPECT_EQ(heard.size(), 2u);
    EXPECT_EQ(field.GetValue(), 4);
}

TEST(EventFieldTests, EachHandlerHearsTheAssignedValueWhenAnEarlierOneAssignsAnother) {
    EventField<std::string> field;
    std::vector<std::string> heard;
    field.OnValueChanged.Subscribe([&](const std::string& value) {
        heard.push_back("first " + value);
        if (value == "a") field = "b";
    });
    field.OnValueChanged.Subscribe([&](const std::string& value) { heard.push_back("second " + value); });
    field = "a";
    // Assigning "b" inside the first handler announces it to both handlers before the outer
    // announcement goes on. The second handler then still hears "a", although the field already
    // holds "b".
    EXPECT_EQ(heard, (std::vector<std::string>{"first a", "first b", "second b", "second a"}));
    EXPECT_EQ(field.GetValue(), "b");
}

}  // namespace
}  // namespace Brennic
