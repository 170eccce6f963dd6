#pragma once
// The tiled Detour mesh of one build and the obstacles carved into it. Two ways to carve are kept
// side by side until measured: rebuilding the touched tiles from the geometry, or DetourTileCache.

#include <map>
#include <memory>

class dtNavMesh;

namespace engine {

struct CarveVolume;
struct NavConfig;
struct NavGeometry;

class NavTiles {
 public:
  virtual ~NavTiles() = default;
  // Builds every tile from `geometry` with the obstacles set so far carved in. False on failure.
  virtual bool Build(const NavGeometry& geometry, const NavConfig& config) = 0;
  virtual dtNavMesh* Mesh() const = 0;
  // Obstacle changes, keyed by the caller; they reach the mesh at the next Apply (or Build).
  virtual void SetObstacle(int key, const CarveVolume& volume) = 0;
  virtual void RemoveObstacle(int key) = 0;
  virtual void Apply() = 0;
  // How far the mesh surface floats above the real floor, metres.
  virtual float FloorOffset() const = 0;
};

enum class CarveMethod { RebuildTiles, TileCache };
std::unique_ptr<NavTiles> MakeNavTiles(CarveMethod method);
// Which one new navigation meshes use (a switch for the measurement).
CarveMethod& CarveMethodInUse();

}  // namespace engine
