#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/Engine.h"
#include "engine/geometry/MeshBuilders.h"
#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/GlRenderer.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/ScreenSpan.h"
#include "tests/support/RenderScenes.h"
#include "tests/support/TestApp.h"

namespace {

using engine::Color;

// One window and renderer for the whole suite: a GL context costs a moment to make.
class GlRendererTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    std::string error;
    window = engine::Window::Create({.title = "test", .width = 270, .height = 480, .vsync = false}, &error).release();
    if (!window) skipReason = new std::string(error);
  }
  static void TearDownTestSuite() {
    delete window;
    window = nullptr;
    delete skipReason;
    skipReason = nullptr;
  }
  void SetUp() override {
    if (!window) GTEST_SKIP() << "no GL context: " << *skipReason;
    renderer = std::make_unique<engine::GlRenderer>(*window, engine::GlRendererDef{.present = false});
    ASSERT_TRUE(renderer->Valid());
  }
  void TearDown() override { renderer.reset(); }

  static bool Near(const Color& actual, const Color& expected, float tolerance = 0.12f) {
    return glm::all(glm::lessThan(glm::abs(glm::vec3(actual) - glm::vec3(expected)), glm::vec3(tolerance)));
  }
  // 14 m over the origin, looking straight down: the ground's x and z lie flat in the picture.
  static engine::Camera* AddTopDownCamera(engine::Scene& scene) {
    auto* eye = scene.CreateObject("Camera");
    eye->GetTransform().SetPosition({0, 14, 0});
    eye->GetTransform().SetEulerAngles({90, 0, 0});
    return eye->AddComponent<engine::Camera>();
  }
  // A pale ground disc of 8 m round the origin under a slanting sun that casts shadows; no fog,
  // no sea. Returns the way the sunlight goes.
  static glm::vec3 AddShadowedGround(engine::Scene& scene) {
    engine::Environment environment;
    environment.fogEnd = 0;
    environment.seaEnabled = false;
    scene.System<engine::RenderSettings>().SetEnvironment(environment);
    auto* sun = scene.CreateObject("Sun");
    sun->GetTransform().SetEulerAngles({55, 30, 0});
    sun->AddComponent<engine::Light>()->SetShadowStrength(0.8f);
    auto* ground = scene.CreateObject("Ground");
    ground->AddComponent<engine::MeshRenderer>(engine::Mesh::Create(engine::MeshBuilders::Disc(8, 32)),
                                               engine::Material::Create("Ground", {0.8f, 0.8f, 0.8f, 1}));
    return sun->GetTransform().Forward();
  }
  // The same flat mesh with one rim normal off, so the renderer lights it once a pixel.
  static engine::MeshData LitPerPixel(engine::MeshData flat) {
    flat.normals.back() = glm::normalize(glm::vec3(0.02f, 1, 0));
    return flat;
  }
  static glm::ivec2 ToPixel(const engine::Camera& camera, glm::vec3 world) {
    const glm::vec3 screen = camera.WorldToScreenPoint(world);
    return {static_cast<int>(screen.x), static_cast<int>(camera.PixelSize().y - screen.y)};
  }

  static inline engine::Window* window = nullptr;
  static inline std::string* skipReason = nullptr;
  test::TestApp app;
  std::unique_ptr<engine::GlRenderer> renderer;
};

TEST_F(GlRendererTest, WorldDrawsWhereTheCameraProjectsItAndTheUiDrawsOnTop) {
  engine::Camera* camera = nullptr;
  app.LoadScene("s", [&](engine::Scene& scene) {
    engine::Environment environment;
    environment.fogEnd = 0;  // colours as lit, without haze
    environment.seaColor = {0, 0, 0.6f, 1};
    scene.System<engine::RenderSettings>().SetEnvironment(environment);
    auto* sun = scene.CreateObject("Sun");
    sun->GetTransform().SetEulerAngles({90, 0, 0});  // straight down: flat ground is fully lit
    sun->AddComponent<engine::Light>()->SetShadows(false);
    auto* island = scene.CreateObject("Island");
    island->AddComponent<engine::MeshRenderer>(engine::Mesh::Create(engine::MeshBuilders::Disc(6, 32)),
                                               engine::Material::Create("Grass", {0, 0.8f, 0, 1}));
    auto* fighter = scene.CreateObject("Fighter");
    fighter->GetTransform().SetPosition({1.5f, 1, 0});
    fighter->AddComponent<engine::MeshRenderer>(engine::Mesh::Create(engine::MeshBuilders::Capsule(0.5f, 2)),
                                                engine::Material::Create("Red", {0.9f, 0, 0, 1}));
    auto* eye = scene.CreateObject("Camera");
    eye->GetTransform().SetPosition({0, 6.6f, -6.56f});
    eye->GetTransform().SetEulerAngles({20, 0, 0});
    camera = eye->AddComponent<engine::Camera>();
  });
  renderer->SetUiSource([](engine::UiDrawList& list) {
    engine::UiDrawCommand command;
    engine::UiQuadCommand quad;
    quad.rect = {{10, 10}, {60, 60}};
    quad.color = {0, 0, 1, 1};
    command.quad = quad;
    list.commands.push_back(command);
  });
  app.Step();
  const engine::PixelImage image = renderer->RenderToImage(app.GetEngine());
  if (const char* keep = std::getenv("BLADEISLE_RENDER_SHOTS")) image.WritePng(std::string(keep) + "/probe.png");
  ASSERT_EQ(image.width, 270);
  ASSERT_EQ(image.height, 480);

  // The capsule's top faces the sun; its side gets the ambient light only, but is still red.
  const glm::ivec2 top = ToPixel(*camera, {1.5f, 1.9f, 0});
  const glm::ivec2 side = ToPixel(*camera, {1.5f, 1, -0.5f});
  const glm::ivec2 ground = ToPixel(*camera, {-2, 0, 2});
  const glm::ivec2 sea = ToPixel(*camera, {0, -0.6f, 14});
  EXPECT_TRUE(Near(image.At(top.x, top.y), {0.9f, 0, 0, 1}, 0.25f)) << "capsule top at " << top.x << "," << top.y;
  const Color sideColor = image.At(side.x, side.y);
  EXPECT_TRUE(sideColor.r > 0.2f && sideColor.g < 0.1f && sideColor.b < 0.1f) << "capsule side at " << side.x << "," << side.y;
  EXPECT_TRUE(Near(image.At(ground.x, ground.y), {0, 0.8f, 0, 1}, 0.3f)) << "island at " << ground.x << "," << ground.y;
  EXPECT_GT(image.At(sea.x, sea.y).b, image.At(sea.x, sea.y).g) << "sea beyond the island's edge";
  EXPECT_TRUE(Near(image.At(35, 35), {0, 0, 1, 1}, 0.02f)) << "the UI quad covers the world";
  EXPECT_TRUE(Near(image.At(135, 2), engine::Environment{}.skyHorizon, 0.3f)) << "sky above the horizon";
}

// Copies of one mesh share draw calls; each must still land at its own place in its own colours,
// more copies than one call takes included.
TEST_F(GlRendererTest, CopiesOfOneMeshEachDrawAtTheirPlaceInTheirColours) {
  constexpr int Columns = 5, Rows = 4;  // twenty copies: more than one call's worth
  const auto colourOf = [](int i) {
    return Color{0.1f + 0.03f * static_cast<float>(i), 0.7f - 0.03f * static_cast<float>(i), 0.0f, 1};
  };
  const auto glowOf = [](int i) { return Color{0, 0, (i % 3) * 0.25f, 1}; };
  const auto placeOf = [](int i) {
    return glm::vec3(static_cast<float>(i % Columns) * 2 - 4, 0, static_cast<float>(i / Columns) * 2 - 3);
  };
  engine::Camera* camera = nullptr;
  app.LoadScene("copies", [&](engine::Scene& scene) {
    engine::Environment environment;
    environment.fogEnd = 0;
    environment.seaEnabled = false;
    environment.ambient = {1, 1, 1, 1};  // no light: a top face shows its base colour as it is
    scene.System<engine::RenderSettings>().SetEnvironment(environment);
    const engine::MeshPtr box = engine::Mesh::Create(engine::MeshBuilders::Box({1, 1, 1}));
    for (int i = 0; i < Columns * Rows; ++i) {
      auto* copy = scene.CreateObject("Box" + std::to_string(i));
      copy->GetTransform().SetPosition(placeOf(i));
      auto material = engine::Material::Create("Box", colourOf(i));
      material->SetColor(engine::Material::EmissionColorProperty, glowOf(i));
      copy->AddComponent<engine::MeshRenderer>(box, material);
    }
    camera = AddTopDownCamera(scene);
  });
  app.Step();
  const engine::PixelImage image = renderer->RenderToImage(app.GetEngine());
  if (const char* keep = std::getenv("BLADEISLE_RENDER_SHOTS")) image.WritePng(std::string(keep) + "/copies.png");
  for (int i = 0; i < Columns * Rows; ++i) {
    const glm::ivec2 top = ToPixel(*camera, placeOf(i) + glm::vec3(0, 0.5f, 0));
    const Color expected = colourOf(i) + glowOf(i);
    EXPECT_TRUE(Near(image.At(top.x, top.y), {expected.r, expected.g, expected.b, 1}, 0.04f))
        << "copy " << i << " at " << top.x << "," << top.y;
  }
  EXPECT_LT(renderer->LastStats().drawCalls, Columns * Rows) << "copies of one mesh share calls";
}

// The shadow map draws only the faces turned to the light: a one-sided caster facing it must land
// in it, mirrored too (its winding is turned round); a renderer that does not cast must not, and
// one with a shadow stand-in casts the stand-in's shadow instead of its own.
TEST_F(GlRendererTest, CastersDarkenTheGroundWhereTheLightFallsOnThem) {
  struct Case {
    const char* name;
    glm::vec3 scale;
    bool casts;
    float standInAside;  // metres across the light's way; 0: no stand-in
  };
  const Case cases[] = {
      {"a disc", {1, 1, 1}, true, 0},
      {"a mirrored disc", {-1, 1, 1}, true, 0},
      {"a disc that casts no shadow", {1, 1, 1}, false, 0},
      {"a disc with its stand-in aside", {1, 1, 1}, true, 2.5f},
  };
  const glm::vec3 discCentre{0, 2, 0};
  for (const Case& c : cases) {
    engine::Camera* camera = nullptr;
    glm::vec3 towardGround{}, across{};
    app.LoadScene(c.name, [&](engine::Scene& scene) {
      towardGround = AddShadowedGround(scene);
      across = glm::normalize(glm::vec3(-towardGround.z, 0, towardGround.x));
      auto* disc = scene.CreateObject("Disc");
      disc->GetTransform().SetPosition(discCentre);
      disc->GetTransform().SetLocalScale(c.scale);
      auto* caster = disc->AddComponent<engine::MeshRenderer>(engine::Mesh::Create(engine::MeshBuilders::Disc(0.75f, 24)),
                                                              engine::Material::Create("Disc", {0.8f, 0.2f, 0.2f, 1}));
      caster->SetCastShadows(c.casts);
      if (c.standInAside != 0) {
        caster->SetShadowMesh(
            engine::Mesh::Create(engine::MeshBuilders::Transformed(engine::MeshBuilders::Disc(0.75f, 24),
                                                                   glm::translate(glm::mat4(1), across * c.standInAside))));
      }
      camera = AddTopDownCamera(scene);
    });
    app.Step();
    const engine::PixelImage image = renderer->RenderToImage(app.GetEngine());
    // Where the ray from the sun through the disc's centre meets the ground, where the one through
    // the stand-in's does, and a spot on the other side, which nothing shades.
    const glm::vec3 discShadow = discCentre + towardGround * (discCentre.y / -towardGround.y);
    const glm::vec3 standInShadow = discShadow + across * c.standInAside;
    const glm::vec3 open{-discShadow.x, 0, -discShadow.z};
    const auto light = [&](glm::vec3 spot) {
      const glm::ivec2 pixel = ToPixel(*camera, spot);
      return image.At(pixel.x, pixel.y).g;
    };
    const float openLight = light(open);
    const bool discShaded = c.casts && c.standInAside == 0;
    if (discShaded) {
      EXPECT_LT(light(discShadow), openLight * 0.7f) << c.name << ": no shadow under the light";
    } else {
      EXPECT_NEAR(light(discShadow), openLight, 0.03f) << c.name << ": a shadow of the disc itself";
    }
    if (c.standInAside != 0) {
      EXPECT_LT(light(standInShadow), openLight * 0.7f) << c.name << ": no shadow of the stand-in";
    }
  }
}

// A renderer with a far mesh draws it while it is smaller on screen than the far mesh's span and
// its own mesh otherwise; the shadow map casts the mesh either way. The far disc lies aside, so
// the picture tells which was drawn and whose shadow falls.
TEST_F(GlRendererTest, TheFarMeshIsDrawnOnlyBelowItsSpanAndTheShadowStaysTheMeshs) {
  struct Case {
    const char* name;
    float spanOverSeen;  // the far mesh's span against what the disc spans on screen
    bool farDrawn;
  };
  const Case cases[] = {{"bigger than the span", 0.9f, false}, {"smaller than the span", 1.1f, true}};
  const glm::vec3 discCentre{0, 2, 0};
  const glm::vec3 aside{2.5f, 0, 0};
  for (const Case& c : cases) {
    engine::Camera* camera = nullptr;
    glm::vec3 towardGround{};
    app.LoadScene(c.name, [&](engine::Scene& scene) {
      towardGround = AddShadowedGround(scene);
      auto* disc = scene.CreateObject("Disc");
      disc->GetTransform().SetPosition(discCentre);
      auto* renderer = disc->AddComponent<engine::MeshRenderer>(engine::Mesh::Create(engine::MeshBuilders::Disc(0.75f, 24)),
                                                                engine::Material::Create("Disc", {0.9f, 0.1f, 0.1f, 1}));
      camera = AddTopDownCamera(scene);
      const float seen = engine::ScreenSpan(*camera, window->DrawableSize().y)
                             .Of(renderer->GetMesh()->LocalBounds(), disc->GetTransform().LocalToWorld());
      renderer->SetFarMesh(engine::Mesh::Create(engine::MeshBuilders::Transformed(engine::MeshBuilders::Disc(0.75f, 24),
                                                                                  glm::translate(glm::mat4(1), aside))),
                           seen * c.spanOverSeen);
    });
    app.Step();
    const engine::PixelImage image = renderer->RenderToImage(app.GetEngine());
    const auto colour = [&](glm::vec3 spot) {
      const glm::ivec2 pixel = ToPixel(*camera, spot);
      return image.At(pixel.x, pixel.y);
    };
    const auto red = [&](glm::vec3 spot) { return colour(spot).r > 2 * colour(spot).g; };
    EXPECT_EQ(red(discCentre), !c.farDrawn) << c.name << ": the mesh";
    EXPECT_EQ(red(discCentre + aside), c.farDrawn) << c.name << ": the far mesh";
    const glm::vec3 shadow = discCentre + towardGround * (discCentre.y / -towardGround.y);
    const glm::vec3 open{-shadow.x, 0, -shadow.z};
    EXPECT_LT(colour(shadow).g, colour(open).g * 0.7f) << c.name << ": the mesh's shadow";
    EXPECT_NEAR(colour(shadow + aside).g, colour(open).g, 0.03f) << c.name << ": a shadow of the far mesh";
  }
}

// A mesh with one normal and one colour throughout (a disc) is lit once a vertex instead of once a
// pixel: it must come out as the per-pixel lighting would draw it, and a mesh whose vertex colours
// vary must keep them.
TEST_F(GlRendererTest, FlatMeshesLitPerVertexMatchTheLightingOfEachPixel) {
  namespace mb = engine::MeshBuilders;
  engine::MeshData plain = mb::Disc(1, 24);
  const engine::MeshData tilted = LitPerPixel(plain);
  engine::MeshData twoTone = plain;
  twoTone.colors.clear();
  for (const glm::vec3& p : twoTone.positions) twoTone.colors.push_back(p.x < 0 ? glm::vec4(1, 0, 0, 1) : glm::vec4(0, 1, 0, 1));
  const glm::vec3 plainAt{-1.5f, 0, 0}, tiltedAt{1.5f, 0, 0}, twoToneAt{0, 0, 2.5f};
  engine::Camera* camera = nullptr;
  app.LoadScene("flat", [&](engine::Scene& scene) {
    engine::Environment environment;
    environment.seaEnabled = false;
    environment.fogStart = 5;  // fog over the discs too, still worked out per pixel
    environment.fogEnd = 30;
    scene.System<engine::RenderSettings>().SetEnvironment(environment);
    auto* sun = scene.CreateObject("Sun");
    sun->GetTransform().SetEulerAngles({60, 20, 0});
    sun->AddComponent<engine::Light>()->SetShadows(false);
    const auto place = [&](const char* name, const engine::MeshData& data, glm::vec3 at) {
      auto* disc = scene.CreateObject(name);
      disc->GetTransform().SetPosition(at);
      disc->AddComponent<engine::MeshRenderer>(engine::Mesh::Create(data),
                                               engine::Material::Create(name, {0.6f, 0.45f, 0.3f, 1}));
    };
    place("Plain", plain, plainAt);
    place("Tilted", tilted, tiltedAt);
    place("TwoTone", twoTone, twoToneAt);
    auto* eye = scene.CreateObject("Camera");
    eye->GetTransform().SetPosition({0, 9, 0});
    eye->GetTransform().SetEulerAngles({90, 0, 0});
    camera = eye->AddComponent<engine::Camera>();
  });
  app.Step();
  const engine::PixelImage image = renderer->RenderToImage(app.GetEngine());
  const auto colourAt = [&](glm::vec3 world) {
    const glm::ivec2 pixel = ToPixel(*camera, world);
    return image.At(pixel.x, pixel.y);
  };
  const glm::vec3 inside{-0.4f, 0, 0.3f};  // away from the tilted normal's vertex
  EXPECT_TRUE(Near(colourAt(plainAt + inside), colourAt(tiltedAt + inside), 2.0f / 255.0f))
      << "per vertex " << glm::vec3(colourAt(plainAt + inside)).r << ", per pixel " << glm::vec3(colourAt(tiltedAt + inside)).r;
  const Color left = colourAt(twoToneAt + glm::vec3(-0.6f, 0, 0)), right = colourAt(twoToneAt + glm::vec3(0.6f, 0, 0));
  EXPECT_GT(left.r, left.g) << "the red half";
  EXPECT_GT(right.g, right.r) << "the green half";
}

// A flat shadow receiver whose vertex colours vary (a tinted ground) is lit once a vertex, in sun
// and in shadow, and only mixed by the shadow map at each pixel: in sun, in shadow and on a bright
// colour the shoulder softens, it must come out as the per-pixel lighting draws the same ground.
TEST_F(GlRendererTest, FlatShadowReceiversLitPerVertexMatchTheLightingOfEachPixel) {
  namespace mb = engine::MeshBuilders;
  constexpr float Radius = 2.5f;
  engine::MeshData flat = mb::Disc(Radius, 24);
  flat.colors.clear();
  for (const glm::vec3& p : flat.positions) flat.colors.emplace_back(glm::vec3(0.7f + 0.3f * (p.x + Radius) / (2 * Radius)), 1);
  engine::MeshData tilted = LitPerPixel(flat);
  const glm::vec3 flatAt{0, 0, -3.2f}, tiltedAt{0, 0, 3.2f}, casterAbove{0, 3, -0.8f};
  engine::Camera* camera = nullptr;
  glm::vec3 towardGround{};
  app.LoadScene("flat shadowed", [&](engine::Scene& scene) {
    engine::Environment environment;
    environment.seaEnabled = false;
    environment.fogStart = 5;
    environment.fogEnd = 30;
    scene.System<engine::RenderSettings>().SetEnvironment(environment);
    auto* sun = scene.CreateObject("Sun");
    sun->GetTransform().SetEulerAngles({60, 20, 0});
    auto* light = sun->AddComponent<engine::Light>();
    light->SetShadowStrength(0.6f);
    light->SetIntensity(1.6f);  // bright ground in full sun: over the shoulder
    towardGround = sun->GetTransform().Forward();
    for (const auto& [name, data, at] : {std::tuple("Flat", &flat, flatAt), std::tuple("Tilted", &tilted, tiltedAt)}) {
      auto* ground = scene.CreateObject(name);
      ground->GetTransform().SetPosition(at);
      ground->AddComponent<engine::MeshRenderer>(engine::Mesh::Create(*data),
                                                 engine::Material::Create(name, {0.9f, 0.85f, 0.7f, 1}));
      auto* caster = scene.CreateObject(std::string(name) + "Caster");
      caster->GetTransform().SetPosition(at + casterAbove);
      caster->AddComponent<engine::MeshRenderer>(engine::Mesh::Create(mb::Disc(0.5f, 24)),
                                                 engine::Material::Create("Caster", {0.2f, 0.2f, 0.8f, 1}));
    }
    camera = AddTopDownCamera(scene);
  });
  app.Step();
  const engine::PixelImage image = renderer->RenderToImage(app.GetEngine());
  if (const char* keep = std::getenv("BLADEISLE_RENDER_SHOTS")) image.WritePng(std::string(keep) + "/flat_shadowed.png");
  const auto colourAt = [&](glm::vec3 world) {
    const glm::ivec2 pixel = ToPixel(*camera, world);
    return image.At(pixel.x, pixel.y);
  };
  const glm::vec3 shadow = casterAbove + towardGround * (casterAbove.y / -towardGround.y);
  const struct {
    const char* where;
    glm::vec3 offset;
  } spots[] = {{"in shadow", shadow}, {"in sun, dark side", {-1.6f, 0, -0.9f}}, {"in sun, bright side", {1.7f, 0, -0.9f}}};
  for (const auto& spot : spots) {
    const Color perVertex = colourAt(flatAt + spot.offset), perPixel = colourAt(tiltedAt + spot.offset);
    EXPECT_TRUE(Near(perVertex, perPixel, 2.0f / 255.0f))
        << spot.where << ": per vertex " << glm::vec3(perVertex).r << ", per pixel " << glm::vec3(perPixel).r;
  }
  EXPECT_LT(colourAt(flatAt + shadow).r, colourAt(flatAt + glm::vec3(shadow.x, 0, 1.9f)).r - 0.1f) << "the caster's shadow";
}

// A mark painted on the ground (drawn with it, transparent) shows over the ground and over the sea
// beyond the ground's edge, and comes under whatever stands on it, even below its own plane.
TEST_F(GlRendererTest, MarksDrawnWithTheGroundLieOverTheGroundAndTheSeaAndUnderWhatStandsOnThem) {
  namespace mb = engine::MeshBuilders;
  const glm::vec3 markCentre{3, 0.3f, 0}, boxCentre{2, 0.3f, 0};
  engine::Camera* camera = nullptr;
  app.LoadScene("marks", [&](engine::Scene& scene) {
    engine::Environment environment;
    environment.fogEnd = 0;
    environment.seaColor = {0, 0, 0.6f, 1};
    scene.System<engine::RenderSettings>().SetEnvironment(environment);
    auto* sun = scene.CreateObject("Sun");
    sun->GetTransform().SetEulerAngles({90, 0, 0});
    sun->AddComponent<engine::Light>()->SetShadows(false);
    auto* ground = scene.CreateObject("Ground");
    ground
        ->AddComponent<engine::MeshRenderer>(engine::Mesh::Create(mb::Disc(3, 32)),
                                             engine::Material::Create("Grass", {0, 0.8f, 0, 1}))
        ->SetDrawnWithGround(true);
    auto* mark = scene.CreateObject("Mark");
    mark->GetTransform().SetPosition(markCentre);
    auto paint = engine::Material::Create("Paint", {0.9f, 0, 0, 0.5f});
    paint->SetTransparent(true);
    auto* markRenderer = mark->AddComponent<engine::MeshRenderer>(engine::Mesh::Create(mb::Disc(2, 32)), paint);
    markRenderer->SetDrawnWithGround(true);
    markRenderer->SetReceiveShadows(false);
    auto* box = scene.CreateObject("Box");
    box->GetTransform().SetPosition(boxCentre);
    box->AddComponent<engine::MeshRenderer>(engine::Mesh::Create(mb::Box({0.6f, 0.6f, 0.6f})),
                                            engine::Material::Create("Box", {0.9f, 0.9f, 0.9f, 1}));
    auto* eye = scene.CreateObject("Camera");
    eye->GetTransform().SetPosition({0, 9, -9});
    eye->GetTransform().SetEulerAngles({45, 0, 0});
    camera = eye->AddComponent<engine::Camera>();
  });
  app.Step();
  const engine::PixelImage image = renderer->RenderToImage(app.GetEngine());
  if (const char* keep = std::getenv("BLADEISLE_RENDER_SHOTS")) image.WritePng(std::string(keep) + "/marks.png");
  const auto red = [&](glm::vec3 world) {
    const glm::ivec2 pixel = ToPixel(*camera, world);
    return image.At(pixel.x, pixel.y).r;
  };
  EXPECT_GT(red({1.8f, 0, -1.2f}), red({-1.8f, 0, -1.2f}) + 0.2f) << "the mark over the ground";
  EXPECT_GT(red({3.7f, 0.3f, 0}), red({-3.7f, 0.3f, 0}) + 0.2f) << "the mark over the sea beyond the ground's edge";
  // The box's front face below the mark's plane lies behind the mark as the camera sees it.
  const float front = boxCentre.z - 0.3f;
  EXPECT_NEAR(red({boxCentre.x, 0.12f, front}), red({boxCentre.x, 0.48f, front}), 0.04f) << "the box under the mark";
}

// Chinese and Japanese come from the fallback font through the glyph cache: they must reach the
// texture the frame draws from, not only the layout.
TEST_F(GlRendererTest, TextInEveryScriptReachesTheScreen) {
  app.LoadScene("empty", [](engine::Scene&) {});
  const char* texts[] = {"ABC", "Жук", "中文字", "ひらがな"};
  renderer->SetUiSource([&](engine::UiDrawList& list) {
    engine::UiDrawCommand background;
    background.quad = engine::UiQuadCommand{};
    background.quad->rect = {{0, 0}, {270, 480}};
    background.quad->color = {0, 0, 0, 1};
    list.commands.push_back(background);
    for (int row = 0; row < 4; ++row) {
      engine::UiDrawCommand command;
      engine::UiTextCommand text;
      text.rect = {{10, 20.0f + 100.0f * static_cast<float>(row)}, {260, 100.0f + 100.0f * static_cast<float>(row)}};
      text.runs = {{texts[row], {1, 1, 1, 1}, true}};
      text.fontSize = 48;
      command.text = text;
      list.commands.push_back(command);
    }
  });
  app.Step();
  const engine::PixelImage image = renderer->RenderToImage(app.GetEngine());
  if (const char* keep = std::getenv("BLADEISLE_RENDER_SHOTS")) image.WritePng(std::string(keep) + "/scripts.png");
  for (int row = 0; row < 4; ++row) {
    int lit = 0;
    for (int y = 20 + 100 * row; y < 100 + 100 * row; ++y) {
      for (int x = 10; x < 260; ++x) lit += image.At(x, y).r > 0.8f ? 1 : 0;
    }
    EXPECT_GT(lit, 200) << texts[row] << " shows";
  }
}

TEST_F(GlRendererTest, FullLevelCapturesToPng) {
  app.LoadScene("level", [](engine::Scene& scene) { test::BuildRenderLevel(scene); });
  renderer->SetUiSource([](engine::UiDrawList& list) { list = test::MakeHudList({270, 480}); });
  app.Step(30);
  const char* keep = std::getenv("BLADEISLE_RENDER_SHOTS");
  const std::filesystem::path dir = keep ? std::filesystem::path(keep) : app.DataDir();
  std::filesystem::create_directories(dir);
  ASSERT_TRUE(renderer->CapturePng((dir / "level.png").string()));
  EXPECT_GT(std::filesystem::file_size(dir / "level.png"), 1000u);
  EXPECT_GT(renderer->LastStats().particles, 0);
  renderer->SetUiSource(nullptr);
  ASSERT_TRUE(renderer->CapturePng((dir / "level_world.png").string()));

  engine::Camera* camera = engine::Camera::Main();
  ASSERT_NE(camera, nullptr);
  ASSERT_TRUE(renderer->CaptureCameraPng(*camera, 128, 128, (dir / "camera.png").string()));
  EXPECT_EQ(camera->TargetTexture(), nullptr) << "the camera draws to the window again afterwards";
}

}  // namespace
