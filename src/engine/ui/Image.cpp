/*
 * Draws a panel or button face as a rounded rectangle or a sprite, with an optional darker lip
 * beneath it. The setters store a value and mark the vertices dirty, and `Populate` later builds
 * the mesh from what is stored. `GetContentOffset` moves the children down by the same press depth
 * that lowers the face.
 */
#include "engine/ui/Image.h"

#include <algorithm>

#include "engine/content/Fields.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/MeshWriter.h"
#include "engine/ui/PackedColour.h"

namespace Engine {

void Image::DescribeFields(Fields<Image>& fields) {
    DescribeImageFields(fields);
}

void Image::SetCornerRadius(float radius) {
    _cornerRadius = radius;
    SetVerticesDirty();
}

void Image::SetLipHeight(float height) {
    _lipHeight = std::max(height, 0.0f);
    SetVerticesDirty();
}

void Image::SetLipShade(float shade) {
    _lipShade = std::clamp(shade, 0.0f, 1.0f);
    SetVerticesDirty();
}

void Image::SetPressDepth(float depth) {
    depth = std::clamp(depth, 0.0f, 1.0f);
    // Compared after clamping, so a depth pushed beyond 0 or 1 does not rebuild the mesh again.
    if (depth == _pressDepth) return;
    _pressDepth = depth;
    SetVerticesDirty();
}

glm::vec2 Image::GetContentOffset() const {
    // A lip of 8 at depth 0.5 gives (0, -4). The lip is limited again because the field is also
    // registered for content directly, not through `SetLipHeight`.
    return {0, -std::max(_lipHeight, 0.0f) * _pressDepth};
}

void Image::Populate(DrawList2D& list, const Rect& rect) {
    MeshWriter writer(list);
    uint32_t colour = PackColour(GetColour());
    // The lip may not exceed the rectangle's height, or the face's height below would turn
    // negative.
    float lip = std::clamp(_lipHeight, 0.0f, std::max(rect.size.y, 0.0f));
    if (!(lip > 0)) {
        PopulateShape(writer, rect, colour);
        return;
    }
    // The lip is the face's shape one lip lower; the face covers it more the further it is pressed.
    Rect lipRect{rect.position, {rect.size.x, rect.size.y - lip}};
    // In a rectangle 40 high with a lip of 8, both shapes are 32 high; the face starts 8 above the
    // bottom when up, 4 at half depth and 0 when fully pressed.
    Rect face{{rect.position.x, rect.position.y + lip * (1 - _pressDepth)}, lipRect.size};
    // The lip goes first because later triangles cover earlier ones.
    PopulateShape(writer, lipRect, DarkenColour(colour, _lipShade));
    PopulateShape(writer, face, colour);
}

void Image::PopulateShape(MeshWriter& writer, const Rect& rect, uint32_t colour) {
    if (_sprite.empty()) {
        writer.AddRoundedRect(rect, _cornerRadius, colour);
        return;
    }
    Canvas* canvas = GetCanvas();
    // Reading the canvas scale here is allowed because the canvas repopulates the mesh when its
    // scale changes. Without a canvas, or with a scale that is not positive, 1 is used.
    float scale = canvas ? canvas->GetPixelsPerUnit() : 1;
    AppendSprite(writer, _sprite, rect, colour, _spriteSettings, scale > 0 ? scale : 1);
}

void Image::SetSprite(std::string_view path) {
    if (_sprite == path) return;
    // The copy is made before the assignment, so `path` may be a view into the current `_sprite`.
    _sprite = std::string(path);
    SetVerticesDirty();
}

void Image::SetSpriteSettings(const SpriteMeshSettings& settings) {
    _spriteSettings = settings;
    SetVerticesDirty();
}

void Image::SetFillAmount(float amount) {
    amount = std::clamp(amount, 0.0f, 1.0f);
    if (_spriteSettings.fillAmount == amount) return;
    _spriteSettings.fillAmount = amount;
    SetVerticesDirty();
}

// These strings name the fields in content, so renaming one changes what content must say.
void SpriteMeshSettings::DescribeFields(Fields<SpriteMeshSettings>& fields) {
    fields.Add("type", &SpriteMeshSettings::type);
    fields.Add("preserveAspect", &SpriteMeshSettings::preserveAspect);
    fields.Add("borderScale", &SpriteMeshSettings::borderScale);
    fields.Add("fillMethod", &SpriteMeshSettings::fillMethod);
    fields.Add("fillOrigin", &SpriteMeshSettings::fillOrigin);
    fields.Add("fillAmount", &SpriteMeshSettings::fillAmount);
    fields.Add("fillClockwise", &SpriteMeshSettings::fillClockwise);
}

}  // namespace Engine
