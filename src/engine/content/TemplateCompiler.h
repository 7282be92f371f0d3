#pragma once

#include <memory>
#include <string_view>

#include "engine/content/TemplateTree.h"

// Reads template and scene files into trees and plans. Includes are loaded through `Assets` (so a template included
// by many is read once); a template that includes itself, directly or not, is a ContentError naming the cycle.
namespace Engine {

class Template;

namespace Detail {

class TemplateCompiler {
public:
    // content/<relativePath> as a template: one object.
    [[nodiscard]] static std::shared_ptr<const Template> CompileTemplate(std::string_view relativePath);
    // content/<relativePath> as a scene: {"objects": [...]}. Its references' paths start at a root's name.
    [[nodiscard]] static InstancePlan CompileScene(std::string_view relativePath);
};

}  // namespace Detail
}  // namespace Engine
