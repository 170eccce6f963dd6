/*
 * Checks how a renderer hands out materials and feeds navigation, using one box at x = 10 that is
 * rebuilt for each test. Its two slots hold shared materials, and asking for a slot's own material
 * puts a private copy between the template and the drawing. The other tests read absent properties
 * under a log capture, and append the box's triangles to a mesh that already holds some.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/geometry/MeshBuilders.h"
#include "engine/render/MeshRenderer.h"
#include "tests/support/TestApp.h"

namespace {

using engine::Color;
using engine::Material;
using engine::MeshRenderer;

class MeshRendererTest : public ::testing::Test {
 protected:
  void SetUp() override {
    app.LoadScene("s", [&](engine::Scene& scene) {
      auto* object = scene.CreateObject("Bomb");
      object->GetTransform().SetPosition({10, 0, 0});
      renderer = object->AddComponent<MeshRenderer>(engine::Mesh::Create(engine::MeshBuilders::Box(glm::vec3(2))), body);
      // Replaces the single material given above with two slots, the second of which is what an
      // index past the end falls back on.
      renderer->SetSharedMaterials({body, glow});
    });
  }
  test::TestApp app;
  engine::MaterialPtr body = Material::Create("BombBody", {0.2f, 0.2f, 0.2f, 1});
  engine::MaterialPtr glow = Material::Create("BombGlow", {1, 0, 0, 1});
  MeshRenderer* renderer = nullptr;
};

TEST_F(MeshRendererTest, InstancesAreOwnCopiesNamedAfterTheSharedMaterial) {
  EXPECT_EQ(renderer->DrawMaterial(0), body.get()) << "shared until someone asks for an instance";
  engine::Material* instance = renderer->GetMaterial();
  ASSERT_NE(instance, nullptr);
  EXPECT_EQ(instance->Name(), "BombBody (Instance)");
  EXPECT_EQ(renderer->GetMaterial(), instance) << "made once";
  const auto all = renderer->Materials();
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all[1]->Name(), "BombGlow (Instance)");

  instance->SetColor(Material::BaseColorProperty, {1, 1, 0, 1});
  EXPECT_EQ(body->BaseColor(), Color(0.2f, 0.2f, 0.2f, 1)) << "the template's material is untouched";
  EXPECT_EQ(renderer->DrawMaterial(0), instance);
  EXPECT_EQ(renderer->DrawMaterial(5), all[1]) << "extra sub-meshes reuse the last slot";

  renderer->SetSharedMaterial(glow);
  EXPECT_EQ(renderer->DrawMaterial(0), glow.get()) << "new shared materials drop the old instances";
}

TEST_F(MeshRendererTest, MissingPropertiesReadAsDefaultsWithAWarning) {
  engine::LogCapture log;
  EXPECT_TRUE(body->HasProperty(Material::EmissionColorProperty));
  EXPECT_FALSE(body->HasProperty("_Glossiness"));
  // An absent colour reads as white and an absent number as 0, so the caller still gets a value
  // and the log tells of the miss.
  EXPECT_EQ(body->GetColor("_TintColor"), engine::Colors::White);
  EXPECT_FLOAT_EQ(body->GetFloat("_Glossiness"), 0);
  EXPECT_TRUE(log.Contains("Material 'BombBody' has no colour property '_TintColor'"));
  body->SetFloat(Material::Smoothness, 0.5f);
  EXPECT_FLOAT_EQ(body->GetFloat(Material::Smoothness), 0.5f);
}

TEST_F(MeshRendererTest, FeedsWorldTrianglesToNavigationOnlyWhenAskedAndActive) {
  engine::MeshData out;
  renderer->AppendWorldGeometry(out);
  EXPECT_TRUE(out.Empty());

  renderer->SetNavigationRole(engine::MeshRenderer::NavigationRole::Obstacle);
  EXPECT_FALSE(renderer->IsWalkableGround());
  // One vertex and one triangle go in first so that the offset shows: the box's index 0 must come
  // out as 1, and its 24 vertices (four for each of six faces) bring the count to 25.
  out.indices = {0, 0, 0};
  out.positions = {{0, 0, 0}};
  renderer->AppendWorldGeometry(out);
  ASSERT_EQ(out.positions.size(), 25u);
  EXPECT_EQ(out.indices[3], 1u) << "indices follow what was already there";
  EXPECT_NEAR(out.positions[1].x, 10, 1.01f) << "in world space";
  const engine::Bounds bounds = renderer->WorldBounds();
  // A box of edge 2 centred on x = 10 runs from 9 to 11.
  EXPECT_EQ(bounds.min, glm::vec3(9, -1, -1));

  renderer->GetGameObject().SetActive(false);
  engine::MeshData none;
  renderer->AppendWorldGeometry(none);
  EXPECT_TRUE(none.Empty()) << "a switched-off obstacle blocks nothing";
}

}  // namespace
