/*
 * Binds each name that content uses to the member it fills; changing a string here changes the key
 * content must use.
 */
#include "engine/views/WindowMotion.h"

#include "engine/content/Fields.h"
#include "engine/views/EaseNames.h"

namespace Engine {

void WindowMotion::DescribeFields(Fields<WindowMotion>& fields) {
    fields.Add("duration", &WindowMotion::duration);
    fields.Add("ease", &WindowMotion::ease);
    fields.Add("scale", &WindowMotion::scale);
    fields.Add("offset", &WindowMotion::offset);
}

}  // namespace Engine
