/*
 * Switches one animator bool to show or hide the cart, on an animator named in content.
 */
#include "ui/animators/TrolleyAnimator.h"

#include "engine/animation/Animator.h"
#include "engine/content/Fields.h"

namespace Gameplay {

namespace {
constexpr std::string_view ShowBool = "Show";
}  // namespace

void TrolleyAnimator::DescribeFields(Engine::Fields<TrolleyAnimator>& fields) {
    fields.Add("_animator", &TrolleyAnimator::_animator);
}

void TrolleyAnimator::Show() {
    // Without a resolved animator the call does nothing, so callers need not check for one.
    if (Engine::Animator* animator = _animator.TryGet()) animator->SetBool(ShowBool, true);
}

void TrolleyAnimator::Hide() {
    if (Engine::Animator* animator = _animator.TryGet()) animator->SetBool(ShowBool, false);
}

}  // namespace Gameplay
