/*
 * Keeps the three built-in properties in fields of their own, read without a search, and other
 * names in a list where each entry is marked as a float or a colour. The by-name methods compare
 * against the built-in names first, so those never enter the list. A listed name keeps the kind it
 * was first set with.
 */
#include "engine/render/Material.h"

#include <fmt/format.h>

#include "engine/core/Errors.h"

namespace Engine {

std::shared_ptr<Material> Material::Create(const glm::vec4& color) {
    return std::make_shared<Material>(color);
}

void Material::SetFloat(std::string_view name, float value) {
    if (name == OutlineWidthProperty) {
        _outlineWidth = value;
    } else if (name == ColorProperty || name == OutlineColorProperty) {
        throw InvalidOperationError(fmt::format("The material property \"{}\" is a colour", name));
    } else {
        // A float takes only the x of the stored vector; the rest stays zero.
        FindOrAdd(name, false).value.x = value;
    }
}

float Material::GetFloat(std::string_view name) const {
    if (name == OutlineWidthProperty) return _outlineWidth;
    const Property* property = Find(name);
    // Reading a colour as a float counts as missing, while setting one reports the wrong kind.
    // "_Color" and "_Outline_Color" end here too, as they are never in the list.
    if (!property || property->isColor) {
        throw MissingKeyError(fmt::format("The material has no float property \"{}\"", name));
    }
    return property->value.x;
}

void Material::SetColor(std::string_view name, const glm::vec4& color) {
    if (name == ColorProperty) {
        _color = color;
    } else if (name == OutlineColorProperty) {
        _outlineColor = color;
    } else if (name == OutlineWidthProperty) {
        throw InvalidOperationError(fmt::format("The material property \"{}\" is a float", name));
    } else {
        FindOrAdd(name, true).value = color;
    }
}

glm::vec4 Material::GetColor(std::string_view name) const {
    if (name == ColorProperty) return _color;
    if (name == OutlineColorProperty) return _outlineColor;
    const Property* property = Find(name);
    if (!property || !property->isColor) {
        throw MissingKeyError(fmt::format("The material has no colour property \"{}\"", name));
    }
    return property->value;
}

bool Material::HasProperty(std::string_view name) const {
    return name == ColorProperty || name == OutlineWidthProperty || name == OutlineColorProperty || Find(name);
}

// The pointer holds only until the next property is added, which may move the vector's elements.
// The same goes for the reference from FindOrAdd.
const Material::Property* Material::Find(std::string_view name) const {
    for (const Property& property : _properties) {
        if (property.name == name) return &property;
    }
    return nullptr;
}

Material::Property& Material::FindOrAdd(std::string_view name, bool isColor) {
    for (Property& property : _properties) {
        if (property.name != name) continue;
        if (property.isColor != isColor) {
            throw InvalidOperationError(
                fmt::format("The material property \"{}\" is a {}", name, property.isColor ? "colour" : "float"));
        }
        return property;
    }
    // Starts at zero; both setters write the value straight after.
    return _properties.emplace_back(Property{std::string(name), isColor, glm::vec4(0)});
}

}  // namespace Engine
