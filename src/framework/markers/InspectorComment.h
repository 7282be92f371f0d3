#pragma once

#include <string>

#include "engine/content/Fields.h"
#include "engine/scene/Component.h"

// A note for whoever edits the scene, kept with the object it explains. Nothing reads it while the game runs.
// `lockEdit` says whether the note is saved (locked) or being edited.
namespace Brennic {

class InspectorComment final : public Engine::Component {
public:
    static void DescribeFields(Engine::Fields<InspectorComment>& fields) {
        fields.Add("note", &InspectorComment::note);
        fields.Add("lockEdit", &InspectorComment::lockEdit);
    }

    void SaveComment() { lockEdit = true; }
    void EditComment() { lockEdit = false; }

    std::string note =
        "Чтобы оставить комментарий, нажмите «Изменить», напишите текст в этом поле и нажмите «Сохранить».";
    bool lockEdit = true;
};

}  // namespace Brennic
