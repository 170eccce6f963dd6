// The include rules on the real tree, and on planted includes that each rule must catch.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "tests/layering/IncludeRules.h"

namespace {

const std::filesystem::path SourceRoot = BLADEISLE_SOURCE_DIR;
// Folders relative to SourceRoot. The tests folder is not among them, so includes made by test
// code are not checked.
const std::vector<std::string> CheckedFolders = {"engine", "game", "app"};

// Reads the document anew on each call; if it throws, the calling test fails with that message.
std::vector<std::string> ShippedLayers() { return layering::ReadGameLayers(SourceRoot / "docs/ARCHITECTURE.md"); }

// ADD_FAILURE does not stop the test, so one run lists every violation in the tree.
TEST(LayeringTest, EveryIncludeOfTheTreePointsDownwards) {
  const auto violations = layering::FindViolations(layering::ReadIncludes(SourceRoot, CheckedFolders), ShippedLayers());
  for (const layering::Violation& violation : violations) ADD_FAILURE() << layering::Describe(violation);
}

// A count of 0 means the folder is missing from the list, and 2 or more means it is repeated,
// which would make its rank ambiguous. The loop goes from folders to the list, so a listed layer
// needs no folder.
TEST(LayeringTest, TheDocumentListsEveryGameFolderOnce) {
  const std::vector<std::string> layers = ShippedLayers();
  for (const auto& entry : std::filesystem::directory_iterator(SourceRoot / "game")) {
    if (!entry.is_directory()) continue;
    const std::string name = entry.path().filename().string();
    EXPECT_EQ(std::count(layers.begin(), layers.end(), name), 1) << "game/" << name << "/ in docs/ARCHITECTURE.md";
  }
}

TEST(LayeringTest, EachRuleCatchesItsPlantedInclude) {
  // A fixed list keeps the cases independent of the real document. It has no "shop", so the two
  // cases with game/shop/ expect a violation whichever side names it.
  const std::vector<std::string> layers = {"core", "combat", "ui"};
  struct Case {
    const char* file;
    const char* target;
    bool allowed;
  };
  // The flag says whether the include must pass with no violation at all; which rule rejects it is
  // not compared.
  const Case cases[] = {
      {"engine/render/Renderer.cpp", "game/core/GameManager.h", false},
      {"engine/scene/Scene.h", "app/FrameLoop.h", false},
      {"engine/render/Renderer.cpp", "engine/render/detail/GlProgram.h", true},
      {"engine/physics/Physics.cpp", "btBulletDynamicsCommon.h", true},
      {"game/ui/TouchPad.cpp", "SDL.h", false},
      {"app/Display.cpp", "SDL2/SDL.h", false},
      {"game/ui/TouchPad.cpp", "epoxy/gl.h", false},
      {"game/combat/Player.cpp", "LinearMath/btVector3.h", false},
      {"app/main.cpp", "DetourNavMesh.h", false},
      {"game/combat/Player.cpp", "Recast.h", false},
      {"game/combat/Player.cpp", "engine/nav/detail/NavConfig.h", false},
      {"app/main.cpp", "engine/physics/detail/PhysicsState.h", false},
      {"game/combat/Player.cpp", "engine/nav/NavMesh.h", true},
      {"game/combat/Player.cpp", "glm/vec3.hpp", true},
      {"game/core/GameManager.cpp", "app/GameSetup.h", false},
      {"game/core/GameManager.cpp", "game/combat/Player.h", false},
      {"game/combat/fighter/Player.cpp", "game/ui/screens/ScreenGame.h", false},
      {"game/ui/screens/ScreenGame.cpp", "game/ui/widgets/TouchPad.h", true},
      {"game/ui/screens/ScreenGame.cpp", "game/combat/Player.h", true},
      {"game/ui/ScreenGame.cpp", "game/shop/ShopManager.h", false},
      {"game/shop/ShopManager.cpp", "game/core/Singleton.h", false},
      {"app/GameSetup.cpp", "game/ui/GUIController.h", true},
  };
  for (const Case& c : cases) {
    // The line number 7 is arbitrary: FindViolations carries it along without using it.
    const auto violations = layering::FindViolations({{c.file, 7, c.target}}, layers);
    EXPECT_EQ(violations.empty(), c.allowed) << c.file << " -> " << c.target;
  }
}

// A scratch tree: an architecture document and sources, removed at the end.
class PlantedTree : public ::testing::Test {
 protected:
  // The test's name in the path keeps the fixture's tests apart. Clearing the folder first drops
  // leftovers of an interrupted run, and remove_all accepts a path that does not exist.
  void SetUp() override {
    _root = std::filesystem::temp_directory_path() /
            ("bladeisle-layering-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::remove_all(_root);
  }
  // GoogleTest calls this after a failed ASSERT too, so the scratch tree does not outlive a
  // failing test.
  void TearDown() override { std::filesystem::remove_all(_root); }

  void Write(const std::string& relative, const std::string& text) {
    std::filesystem::create_directories((_root / relative).parent_path());
    // The temporary stream is flushed and closed at the end of the statement, so the text is on
    // disk before any reader opens it.
    std::ofstream(_root / relative) << text;
  }

  std::filesystem::path _root;
};

TEST_F(PlantedTree, AnUpwardIncludeIsReportedWithItsFileLineAndTheLayersItCrosses) {
  Write("docs/ARCHITECTURE.md", "# Layers\n\n1. `game/core/` the base\n2. `game/ui/` the screens\n");
  Write("game/core/State.h", "#pragma once\n\n#include \"game/ui/Hud.h\"\n");
  Write("game/ui/Hud.h", "#pragma once\n#include \"game/core/State.h\"\n");
  const auto violations = layering::FindViolations(layering::ReadIncludes(_root, {"game"}),
                                                   layering::ReadGameLayers(_root / "docs/ARCHITECTURE.md"));
  // Must be an ASSERT, because the next line indexes the first element.
  ASSERT_EQ(violations.size(), 1u);
  EXPECT_EQ(layering::Describe(violations[0]), "game/core/State.h:3: includes game/ui/Hud.h (ui is above core)");
}

// The bullets have neither a number nor a `game/NAME/` path, so no layer is found. The message
// begins with the scratch path, which varies by machine, so only its later part is searched for.
TEST_F(PlantedTree, ADocumentWithoutALayerListIsAnErrorNamingIt) {
  Write("docs/ARCHITECTURE.md", "# Layers\n\n- core\n- ui\n");
  try {
    layering::ReadGameLayers(_root / "docs/ARCHITECTURE.md");
    FAIL() << "no error";
  } catch (const std::runtime_error& error) {
    EXPECT_NE(std::string(error.what()).find("ARCHITECTURE.md: no list of game layers"), std::string::npos) << error.what();
  }
}

// The included State.h is never written, which does no harm because targets are only compared as
// text. Here extras gets rank -1 and core rank 0, so extras is the one named.
TEST_F(PlantedTree, AGameFolderMissingFromTheListIsReported) {
  Write("docs/ARCHITECTURE.md", "1. `game/core/` the base\n");
  Write("game/extras/Thing.cpp", "#include \"game/core/State.h\"\n");
  const auto violations = layering::FindViolations(layering::ReadIncludes(_root, {"game"}),
                                                   layering::ReadGameLayers(_root / "docs/ARCHITECTURE.md"));
  ASSERT_EQ(violations.size(), 1u);
  EXPECT_NE(violations[0].rule.find("game/extras/ is not in the layer list"), std::string::npos) << violations[0].rule;
}

}  // namespace
