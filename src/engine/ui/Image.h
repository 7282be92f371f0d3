#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/ui/Graphic.h"
#include "engine/ui/SpriteMesh.h"

// A filled shape: a rectangle in its colour, with rounded corners when it has a corner radius (a panel), and
// optionally thick (a button): a lip in a darker shade runs along its bottom, and pressing lowers the face onto the
// lip, its children with it. A control (see `Selectable`) sets the press depth.
//
// The face is a sprite when the image has one (an SVG under content/sprites/, drawn simple, sliced, tiled or
// filled), and a plain rounded rectangle in its colour otherwise; a subclass may draw another face by overriding
// `PopulateShape`, and keeps the lip, the press and the rest.
namespace Engine {

class MeshWriter;
template <class T>
class Fields;

class Image : public Graphic {
public:
    static void DescribeFields(Fields<Image>& fields);

    static constexpr float DefaultLipShade = 0.7f;

    // In the image's units; kept within half its shorter side when drawn.
    [[nodiscard]] float GetCornerRadius() const { return _cornerRadius; }
    void SetCornerRadius(float radius);
    // The lip's height in the image's units; 0 draws a flat image.
    [[nodiscard]] float GetLipHeight() const { return _lipHeight; }
    void SetLipHeight(float height);
    // How bright the lip is against the face, 0..1.
    [[nodiscard]] float GetLipShade() const { return _lipShade; }
    void SetLipShade(float shade);
    // The sprite's asset path, e.g. "sprites/coin"; empty for a plain shape.
    [[nodiscard]] const std::string& GetSprite() const { return _sprite; }
    void SetSprite(std::string_view path);
    [[nodiscard]] const SpriteMeshSettings& GetSpriteSettings() const { return _spriteSettings; }
    void SetSpriteSettings(const SpriteMeshSettings& settings);
    // For a filled image, 0..1.
    [[nodiscard]] float GetFillAmount() const { return _spriteSettings.fillAmount; }
    void SetFillAmount(float amount);

    // 0 up, 1 fully down on the lip.
    [[nodiscard]] float GetPressDepth() const { return _pressDepth; }
    void SetPressDepth(float depth);

    void Populate(DrawList2D& list, const Rect& rect) override;
    [[nodiscard]] glm::vec2 GetContentOffset() const override;

protected:
    template <class T>
    static void DescribeImageFields(T& fields) {
        DescribeGraphicFields(fields);
        fields.Add("cornerRadius", &Image::_cornerRadius);
        fields.Add("lipHeight", &Image::_lipHeight);
        fields.Add("lipShade", &Image::_lipShade);
        fields.Add("sprite", &Image::_sprite);
        fields.Add("drawn", &Image::_spriteSettings);
    }

    // Draws the face (or the lip, in its shade) over `rect` in `colour`.
    virtual void PopulateShape(MeshWriter& writer, const Rect& rect, uint32_t colour);

private:
    std::string _sprite;
    SpriteMeshSettings _spriteSettings;
    float _cornerRadius = 0;
    float _lipHeight = 0;
    float _lipShade = DefaultLipShade;
    float _pressDepth = 0;
};

}  // namespace Engine
