#pragma once

#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/content/FieldContext.h"
#include "engine/content/Fields.h"

// Builds a settings asset from JSON text the way its file is read, so a test states its rows as a designer would.
namespace Gameplay::Testing {

template <class T>
T ReadSettings(std::string_view json) {
    T settings;
    Engine::FieldContext context("fixture", "", "");
    Engine::ReadFields(nlohmann::json::parse(json), settings, context);
    return settings;
}

}  // namespace Gameplay::Testing
