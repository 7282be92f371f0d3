#pragma once

#include "engine/views/UiWindow.h"

// A named full-screen view: the main screen, the shop, the card collection. By default it fades in and out; with an
// offset in its motions it slides too (a shop that rises from below: "showMotion": {"offset": [0, -1920]}).
namespace Engine {

template <class T>
class Fields;

class UiView final : public UiWindow {
public:
    static void DescribeFields(Fields<UiView>& fields);

    UiView();
};

}  // namespace Engine
