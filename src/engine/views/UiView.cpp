#include "engine/views/UiView.h"

#include "engine/content/Fields.h"

namespace Engine {
namespace {

// A plain cross-fade; content adds an offset for a slide.
constexpr WindowMotion ViewShow{0.25f, Ease::OutCubic, 1, {0, 0}};
constexpr WindowMotion ViewHide{0.2f, Ease::InCubic, 1, {0, 0}};

}  // namespace

void UiView::DescribeFields(Fields<UiView>& fields) {
    DescribeWindowFields(fields);
}

UiView::UiView() : UiWindow(ViewShow, ViewHide) {}

}  // namespace Engine
