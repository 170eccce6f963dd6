#pragma once
// The tiled Detour mesh of one build with its obstacles carved in by DetourTileCache: every tile
// is kept as voxel layers, so an obstacle change rebuilds the touched tiles from their layers
// without voxelizing the geometry again (measured some thirty times faster than rerunning Recast
// on those tiles).

#include <map>
#include <memory>
#include <vector>

#include <DetourAlloc.h>
#include <DetourTileCache.h>
#include <DetourTileCacheBuilder.h>

#include "engine/nav/detail/CarveVolume.h"
#include "engine/nav/detail/NavConfig.h"
#include "engine/nav/detail/PolyBounds.h"

class dtNavMesh;
struct rcHeightfieldLayer;

namespace engine::detail {

struct NavGeometry;

// Layers are kept as they are: an island's layers are small and memory is not the constraint.
struct IdentityCompressor final : dtTileCacheCompressor {
  int maxCompressedSize(const int bufferSize) override { return bufferSize; }
  dtStatus compress(const unsigned char* buffer, const int bufferSize, unsigned char* compressed, const int maxCompressedSize,
                    int* compressedSize) override;
  dtStatus decompress(const unsigned char* compressed, const int compressedSize, unsigned char* buffer, const int maxBufferSize,
                      int* bufferSize) override;
};

// Gives every walkable polygon the flag the default query filter needs. Every tile the cache
// builds passes through here, so it also counts them.
struct FlagPolygons final : dtTileCacheMeshProcess {
  void process(dtNavMeshCreateParams* params, unsigned char* polyAreas, unsigned short* polyFlags) override;
  unsigned long tilesBuilt = 0;
};

class NavTileCache {
 public:
  NavTileCache() = default;
  ~NavTileCache();
  NavTileCache(const NavTileCache&) = delete;
  NavTileCache& operator=(const NavTileCache&) = delete;

  // Builds every tile from `geometry` with the obstacles set so far carved in. False on failure
  // (logged), leaving no mesh.
  bool Build(const NavGeometry& geometry, const NavConfig& config);
  dtNavMesh* Mesh() const { return _mesh; }
  // The polygon bounds of the mesh as it stands.
  PolyBounds& Bounds() { return _bounds; }

  // Obstacle changes, keyed by the caller; they reach the mesh at the next Apply (or Build).
  void SetObstacle(int key, const CarveVolume& volume);
  void RemoveObstacle(int key);
  void Apply();

  // How far the mesh surface floats above the real floor, metres: layer heights are the tops of
  // the floor voxels, one voxel above a floor that lies on a voxel boundary.
  float FloorOffset() const { return _config.cellHeight; }

 private:
  struct Obstacle {
    CarveVolume volume;
    dtObstacleRef ref = 0;
  };

  struct FreeLayerBytes {
    void operator()(unsigned char* data) const { dtFree(data); }
  };
  using LayerBytes = std::unique_ptr<unsigned char, FreeLayerBytes>;
  // One voxel layer of a tile, packed as the cache stores it.
  struct LayerData {
    LayerBytes data;
    int size = 0;
  };

  bool InitCache();
  // Reads only the geometry and the configuration, so tiles can be built on several threads.
  std::vector<LayerData> BuildLayers(const NavGeometry& geometry, int tx, int tz) const;
  LayerData PackLayer(const rcHeightfieldLayer& layer, int tx, int tz, int index) const;
  void AddLayer(LayerData layer);
  dtObstacleRef AddToCache(const CarveVolume& volume);
  void RemoveFromCache(dtObstacleRef ref);
  void WarnIfTooBig(const CarveVolume& volume) const;
  void Release();

  NavConfig _config;
  dtTileCacheAlloc _alloc;
  IdentityCompressor _compressor;
  FlagPolygons _flagger;
  dtTileCache* _cache = nullptr;
  dtNavMesh* _mesh = nullptr;
  std::map<int, Obstacle> _obstacles;
  PolyBounds _bounds;
};

}  // namespace engine::detail
