/*
 * Checks materials, mesh renderers and the components that content builds, by reading their state
 * back without drawing a frame. Material properties are tried on a bare material, and sharing on
 * two renderers in a scene. The last test follows data the whole way: JSON is written as a
 * template, loaded, instantiated into the scene and read back from its components. It then watches
 * the shared Renderables registry, which lists components only while their objects are active.
 */
#include <gtest/gtest.h>

#include "engine/content/ContentTestFixture.h"
#include "engine/content/Template.h"
#include "engine/core/Errors.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderables.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"

namespace Engine {
namespace {

// A fresh material already has a colour, an outline width of 0 and an ink outline colour. Other
// names come into being when first set, and that first set fixes their kind.
TEST(MaterialTests, NamedPropertiesKeepTheirKindAndUnknownNamesAreMissing) {
    Material material({1, 0, 0, 1});
    EXPECT_EQ(material.GetColor("_Color"), glm::vec4(1, 0, 0, 1));
    EXPECT_EQ(material.GetFloat("_Outline_Width"), 0);
    EXPECT_EQ(material.GetColor("_Outline_Color"), Material::InkColor);
    material.SetFloat("_Outline_Width", 35);
    // Makes `_Glow` a float property. Reading it as a colour then counts as a missing key, while
    // writing it as a colour is an invalid operation.
    material.SetFloat("_Glow", 0.5f);
    EXPECT_EQ(material.GetOutlineWidth(), 35);
    EXPECT_EQ(material.GetFloat("_Glow"), 0.5f);
    EXPECT_THROW((void)material.GetFloat("_Shine"), MissingKeyError);
    EXPECT_THROW((void)material.GetColor("_Glow"), MissingKeyError);
    EXPECT_THROW(material.SetColor("_Glow", glm::vec4(1)), InvalidOperationError);
    EXPECT_THROW(material.SetFloat("_Color", 1), InvalidOperationError);
}

// The application comes from ContentTest, whose members are built before `scene` is bound to it.
class MeshRendererTests : public ContentTest {
protected:
    Scene& scene = application.Get().GetScenes().CreateScene("Test");
};

TEST_F(MeshRendererTests, ASharedMaterialChangesEveryUserUntilARendererAsksForItsOwn) {
    auto shared = Material::Create({0, 1, 0, 1});
    auto& first = scene.CreateObject("a").AddComponent<MeshRenderer>();
    auto& second = scene.CreateObject("b").AddComponent<MeshRenderer>();
    first.SetSharedMaterial(shared);
    second.SetSharedMaterial(shared);
    // Changed through the pointer after both renderers took it, so the new colour can reach them
    // only if they hold the same material and not copies.
    shared->SetColor({0, 0, 1, 1});
    EXPECT_EQ(first.GetSharedMaterial()->GetColor(), glm::vec4(0, 0, 1, 1));

    // The hit flash works on a renderer's own copy.
    Material& own = first.GetMaterial();
    own.SetFloat("_Outline_Width", 35);
    EXPECT_EQ(&first.GetMaterial(), &own) << "copied once";
    EXPECT_EQ(first.GetSharedMaterial().get(), &own);
    EXPECT_EQ(own.GetColor(), glm::vec4(0, 0, 1, 1));
    EXPECT_EQ(second.GetSharedMaterial()->GetFloat("_Outline_Width"), 0);
    // The outline was set on the copy, so the original and its other user stay at 0.
    EXPECT_EQ(shared->GetFloat("_Outline_Width"), 0);
}

TEST_F(MeshRendererTests, ContentBuildsShapesAndEffectsThatListThemselvesWhileActive) {
    Write("templates/toy.json", R"({
        "name": "Toy",
        "components": [{"type": "MeshRenderer", "shape": "Cone", "color": [1, 0.5, 0, 1], "outlineWidth": 20,
                        "castShadows": false}],
        "children": [{"name": "Dust", "components": [{"type": "ParticleSystem", "shape": "Sphere", "burstCount": 5,
                      "lifetime": [0.2, 0.4], "stopAction": "Deactivate", "playOnActivation": false}]}]
    })");
    SceneObject& toy = Instantiate(*GetAssets().LoadNow<Template>("templates/toy"), scene);
    auto* renderer = toy.GetComponent<MeshRenderer>();
    ASSERT_NE(renderer, nullptr);
    EXPECT_EQ(renderer->GetShape(), MeshShape::Cone);
    EXPECT_FALSE(renderer->IsCastingShadows());
    // Read before GetMaterial is called, so this is the material that content itself set up.
    EXPECT_EQ(renderer->GetSharedMaterial()->GetColor(), glm::vec4(1, 0.5f, 0, 1));
    EXPECT_EQ(renderer->GetMaterial().GetFloat("_Outline_Width"), 20);
    auto* dust = toy.FindChild("Dust")->GetComponent<ParticleSystem>();
    ASSERT_NE(dust, nullptr);
    EXPECT_EQ(dust->GetShape(), ParticleShape::Sphere);
    EXPECT_EQ(dust->GetBurstCount(), 5);
    EXPECT_EQ(dust->GetStopAction(), ParticleStopAction::Deactivate);
    EXPECT_FALSE(dust->IsPlaying()) << "not on activation";

    // The registry is shared by the whole process, so the counts of one hold only if no other
    // active renderer or particle system is left over.
    Renderables& renderables = Renderables::Get();
    EXPECT_EQ(renderables.GetMeshRenderers().size(), 1U);
    // Dust is listed although it is not playing: being active is what counts.
    EXPECT_EQ(renderables.GetParticleSystems().size(), 1U);
    // Only the parent is switched off, yet the child's particle system leaves the list too.
    toy.SetActive(false);
    EXPECT_TRUE(renderables.GetMeshRenderers().empty());
    EXPECT_TRUE(renderables.GetParticleSystems().empty());
}

}  // namespace
}  // namespace Engine
