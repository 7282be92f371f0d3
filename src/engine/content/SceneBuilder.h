#pragma once

// Fills a scene from content/scenes/<its name>.json, {"objects": [...]}, whose objects are written as a template's
// are (and may include templates). References in the file are paths that start with a root's name. A missing or
// wrong file is a ContentError. Installed as the scene manager's builder:
//     application.GetScenes().SetSceneBuilder(&BuildScene);
namespace Engine {

class Scene;

void BuildScene(Scene& scene);

}  // namespace Engine
