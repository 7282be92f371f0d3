#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

// How a shape is painted: its colour and named float and colour properties, which the game sets and tweens by name
// (the hit flash sets "_Outline_Width"). Three properties always exist and are what the renderer reads:
//   "_Color"          the shape's colour, RGBA from 0 to 1 (sRGB, as a paint chart gives it)
//   "_Outline_Width"  the outline around the shape, in tenths of a pixel of the 1080-wide screen: 0 draws none, 20 a
//                     2 px line, 35 (the hit flash) a 3.5 px one; it keeps its width however far the camera zooms
//   "_Outline_Color"  the outline's colour, dark ink (#1F2433) unless set
// Other names hold whatever is set under them. A material is owned through `std::shared_ptr` and shared by every
// renderer given it, so changing it changes them all; `MeshRenderer::GetMaterial` gives a renderer a copy of its
// own first.
namespace Engine {

class Material {
public:
    static constexpr std::string_view ColorProperty = "_Color";
    static constexpr std::string_view OutlineWidthProperty = "_Outline_Width";
    static constexpr std::string_view OutlineColorProperty = "_Outline_Color";
    static constexpr glm::vec4 InkColor{0x1F / 255.0f, 0x24 / 255.0f, 0x33 / 255.0f, 1.0f};

    Material() = default;
    explicit Material(const glm::vec4& color) : _color(color) {}

    [[nodiscard]] static std::shared_ptr<Material> Create(const glm::vec4& color = glm::vec4(1));

    [[nodiscard]] const glm::vec4& GetColor() const { return _color; }
    void SetColor(const glm::vec4& color) { _color = color; }

    // By name. Getting a name that was never set is a `MissingKeyError`; setting a float under a colour's name (or
    // the reverse) is an `InvalidOperationError`.
    void SetFloat(std::string_view name, float value);
    [[nodiscard]] float GetFloat(std::string_view name) const;
    void SetColor(std::string_view name, const glm::vec4& color);
    [[nodiscard]] glm::vec4 GetColor(std::string_view name) const;
    [[nodiscard]] bool HasProperty(std::string_view name) const;

    [[nodiscard]] float GetOutlineWidth() const { return _outlineWidth; }
    [[nodiscard]] const glm::vec4& GetOutlineColor() const { return _outlineColor; }

private:
    struct Property {
        std::string name;
        bool isColor;
        glm::vec4 value;
    };

    [[nodiscard]] const Property* Find(std::string_view name) const;
    Property& FindOrAdd(std::string_view name, bool isColor);

    glm::vec4 _color{1};
    float _outlineWidth = 0;
    glm::vec4 _outlineColor = InkColor;
    std::vector<Property> _properties;  // the names beyond the three above
};

}  // namespace Engine
