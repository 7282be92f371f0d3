#pragma once

#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/content/CompiledValue.h"
#include "engine/content/FieldContext.h"

// The two forms of a loaded template. The tree is the template as its files describe it after includes and overrides,
// kept so that other templates can include it; its references are still paths. The plan is what instantiation
// walks: the objects in order (each after its parent), with component factories, field setters and the objects of
// every reference found in advance.
namespace Engine {

struct ComponentType;

namespace Detail {

struct CompiledField {
    std::string name;
    std::shared_ptr<const FieldAssignment> assignment;
    std::vector<ObjectReference> references;  // in the order in which the assignment counts them
};

struct ComponentEntry {
    std::shared_ptr<const ComponentType> type;
    std::vector<CompiledField> fields;
};

struct ObjectTree {
    std::string name;
    bool active = true;
    int layer = 0;
    glm::vec3 position{0};
    glm::quat rotation{1, 0, 0, 0};
    glm::vec3 scale{1};
    std::vector<ComponentEntry> components;
    std::vector<ObjectTree> children;
};

struct PlannedField {
    std::shared_ptr<const FieldAssignment> assignment;
    std::vector<int> targets;  // the object of each reference
};

struct PlannedComponent {
    std::shared_ptr<const ComponentType> type;
    std::vector<PlannedField> fields;
};

struct PlannedObject {
    std::string name;
    int parent = -1;  // -1: a root
    bool active = true;
    int layer = 0;
    glm::vec3 position{0};
    glm::quat rotation{1, 0, 0, 0};
    glm::vec3 scale{1};
    std::vector<PlannedComponent> components;
};

struct InstancePlan {
    std::vector<PlannedObject> objects;
    size_t componentCount = 0;
};

}  // namespace Detail
}  // namespace Engine
