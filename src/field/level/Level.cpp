#include "field/level/Level.h"

#include <algorithm>
#include <limits>

#include "engine/content/Fields.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "field/level/HeadOffice.h"
#include "field/level/SpawnPoint.h"

namespace Gameplay {

void Level::DescribeFields(Engine::Fields<Level>& fields) {
    fields.Add("_downEdge", &Level::_downEdge);
    fields.Add("_upEdge", &Level::_upEdge);
    fields.Add("_gridParent", &Level::_gridParent);
    fields.Add("LevelContent", &Level::_levelContent);
}

Engine::Transform& Level::GetUpEdge() const {
    return _upEdge->GetTransform();
}
Engine::Transform& Level::GetDownEdge() const {
    return _downEdge->GetTransform();
}
Engine::Transform& Level::GetGridParent() const {
    return _gridParent->GetTransform();
}

void Level::SetHeadOffice(HeadOffice* headOffice) {
    _headOffice = Engine::Ref<HeadOffice>(headOffice);
}
void Level::SetSpawnPoint(SpawnPoint* spawnPoint) {
    _spawnPoint = Engine::Ref<SpawnPoint>(spawnPoint);
}
void Level::SetLevelFinish(Engine::SceneObject* levelFinish) {
    _levelFinish = Engine::Ref<Engine::SceneObject>(levelFinish);
}

bool Level::IsBelowBorder(const glm::vec3& position) const {
    float lowest = std::numeric_limits<float>::infinity();
    for (const auto& border : _borders) {
        if (const Engine::SceneObject* object = border.TryGet())
            lowest = std::min(lowest, object->GetTransform().GetPosition().z);
    }
    return position.z < lowest;
}

void Level::AddBorder(Engine::SceneObject& border) {
    _borders.emplace_back(&border);
}

void Level::RemoveBorder(const Engine::SceneObject& border) {
    std::erase_if(_borders,
                  [&](const Engine::Ref<Engine::SceneObject>& standing) { return standing == &border || !standing; });
}

}  // namespace Gameplay
