#include "engine/nav/detail/NavTileCache.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <utility>

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <glm/gtc/constants.hpp>

#include "engine/core/Log.h"
#include "engine/core/ParallelFor.h"
#include "engine/nav/detail/NavGeometry.h"
#include "engine/nav/detail/NavTileRaster.h"
#include "engine/nav/detail/RecastLog.h"
#include "engine/nav/detail/TileMath.h"

namespace engine::detail {
namespace {
constexpr int LayersPerTile = 4;
constexpr int MaxObstacles = 1024;
// The tile cache builds one tile per update call; this bounds one Apply however many are queued.
constexpr int MaxUpdatesPerApply = 4096;
}  // namespace

dtStatus IdentityCompressor::compress(const unsigned char* buffer, const int bufferSize, unsigned char* compressed,
                                      const int maxCompressedSize, int* compressedSize) {
  if (bufferSize > maxCompressedSize) return DT_FAILURE | DT_BUFFER_TOO_SMALL;
  std::memcpy(compressed, buffer, static_cast<size_t>(bufferSize));
  *compressedSize = bufferSize;
  return DT_SUCCESS;
}

dtStatus IdentityCompressor::decompress(const unsigned char* compressed, const int compressedSize, unsigned char* buffer,
                                        const int maxBufferSize, int* bufferSize) {
  if (compressedSize > maxBufferSize) return DT_FAILURE | DT_BUFFER_TOO_SMALL;
  std::memcpy(buffer, compressed, static_cast<size_t>(compressedSize));
  *bufferSize = compressedSize;
  return DT_SUCCESS;
}

void FlagPolygons::process(dtNavMeshCreateParams* params, unsigned char* polyAreas, unsigned short* polyFlags) {
  for (int i = 0; i < params->polyCount; ++i) {
    polyFlags[i] = polyAreas[i] == DT_TILECACHE_WALKABLE_AREA ? WalkableFlag : 0;
    polyAreas[i] = 0;
  }
  ++tilesBuilt;
}

NavTileCache::~NavTileCache() { Release(); }

bool NavTileCache::Build(const NavGeometry& geometry, const NavConfig& config) {
  Release();
  _config = config;
  _mesh = CreateTiledMesh(config, LayersPerTile);
  _cache = dtAllocTileCache();
  if (!_mesh || !_cache || !InitCache()) {
    Release();
    return false;
  }
  // Voxelizing is nearly all of a build and every tile's is its own. The cache and the mesh take
  // the tiles in the one fixed order, so their references do not depend on which thread finished
  // first. Obstacles to carve must find every layer in the cache, so with none (a fresh level)
  // each tile's polygons are built while later tiles are still being voxelized.
  const bool carveLater = !_obstacles.empty();
  const auto tileAt = [&config](size_t tile) {
    return std::pair{static_cast<int>(tile % static_cast<size_t>(config.tilesX)),
                     static_cast<int>(tile / static_cast<size_t>(config.tilesX))};
  };
  const size_t tileCount = static_cast<size_t>(config.tilesX) * static_cast<size_t>(config.tilesZ);
  std::vector<std::vector<LayerData>> layers(tileCount);
  ParallelFor(
      tileCount,
      [&](size_t tile) {
        const auto [tx, tz] = tileAt(tile);
        layers[tile] = BuildLayers(geometry, tx, tz);
      },
      [&](size_t tile) {
        for (LayerData& layer : layers[tile]) AddLayer(std::move(layer));
        layers[tile].clear();
        const auto [tx, tz] = tileAt(tile);
        if (!carveLater) _cache->buildNavMeshTilesAt(tx, tz, _mesh);
      });
  if (carveLater) {
    for (auto& [key, obstacle] : _obstacles) obstacle.ref = AddToCache(obstacle.volume);
    // The first update turns the obstacle requests into marks that the tile builds below honour.
    _cache->update(0, _mesh, nullptr);
    for (int tz = 0; tz < config.tilesZ; ++tz) {
      for (int tx = 0; tx < config.tilesX; ++tx) _cache->buildNavMeshTilesAt(tx, tz, _mesh);
    }
  }
  Apply();
  return true;
}

void NavTileCache::SetObstacle(int key, const CarveVolume& volume) {
  RemoveObstacle(key);
  _obstacles[key] = {volume, _cache ? AddToCache(volume) : 0};
}

void NavTileCache::RemoveObstacle(int key) {
  auto found = _obstacles.find(key);
  if (found == _obstacles.end()) return;
  if (_cache && found->second.ref) RemoveFromCache(found->second.ref);
  _obstacles.erase(found);
}

void NavTileCache::Apply() {
  if (!_cache) return;
  const unsigned long builtBefore = _flagger.tilesBuilt;
  bool upToDate = false;
  for (int i = 0; i < MaxUpdatesPerApply && !upToDate; ++i) {
    if (dtStatusFailed(_cache->update(0, _mesh, &upToDate))) break;
  }
  // A tile that was only removed is no longer visited; one built anew came through the flagger.
  if (_flagger.tilesBuilt != builtBefore) _bounds.Clear();
}

bool NavTileCache::InitCache() {
  dtTileCacheParams params{};
  params.orig[0] = _config.min.x;
  params.orig[1] = _config.min.y;
  params.orig[2] = _config.min.z;
  params.cs = _config.cellSize;
  params.ch = _config.cellHeight;
  params.width = _config.tileSize;
  params.height = _config.tileSize;
  params.walkableHeight = _config.settings.agentHeight;
  params.walkableRadius = _config.settings.agentRadius;
  params.walkableClimb = _config.settings.maxClimb;
  params.maxSimplificationError = 1.3f;
  params.maxTiles = _config.tilesX * _config.tilesZ * LayersPerTile;
  params.maxObstacles = MaxObstacles;
  if (dtStatusFailed(_cache->init(&params, &_alloc, &_compressor, &_flagger))) {
    Log::Error("Navigation: could not set up the tile cache");
    return false;
  }
  return true;
}

std::vector<NavTileCache::LayerData> NavTileCache::BuildLayers(const NavGeometry& geometry, int tx, int tz) const {
  // A context per tile: Recast's contexts are not shared between threads.
  RecastLog log;
  std::vector<LayerData> built;
  CompactHeightfieldPtr field = RasterizeTile(log, geometry, _config, tx, tz);
  if (!field) return built;
  rcHeightfieldLayerSet* layers = rcAllocHeightfieldLayerSet();
  if (layers && rcBuildHeightfieldLayers(&log, *field, _config.borderSize, _config.walkableHeight, *layers)) {
    for (int i = 0; i < std::min(layers->nlayers, LayersPerTile); ++i) {
      if (LayerData layer = PackLayer(layers->layers[i], tx, tz, i); layer.data) built.push_back(std::move(layer));
    }
  }
  rcFreeHeightfieldLayerSet(layers);
  return built;
}

NavTileCache::LayerData NavTileCache::PackLayer(const rcHeightfieldLayer& layer, int tx, int tz, int index) const {
  dtTileCacheLayerHeader header{};
  header.magic = DT_TILECACHE_MAGIC;
  header.version = DT_TILECACHE_VERSION;
  header.tx = tx;
  header.ty = tz;
  header.tlayer = index;
  rcVcopy(header.bmin, layer.bmin);
  rcVcopy(header.bmax, layer.bmax);
  header.width = static_cast<unsigned char>(layer.width);
  header.height = static_cast<unsigned char>(layer.height);
  header.minx = static_cast<unsigned char>(layer.minx);
  header.maxx = static_cast<unsigned char>(layer.maxx);
  header.miny = static_cast<unsigned char>(layer.miny);
  header.maxy = static_cast<unsigned char>(layer.maxy);
  header.hmin = static_cast<unsigned short>(layer.hmin);
  header.hmax = static_cast<unsigned short>(layer.hmax);
  // Stateless, so each tile's thread may have its own.
  IdentityCompressor compressor;
  unsigned char* data = nullptr;
  int size = 0;
  if (dtStatusFailed(dtBuildTileCacheLayer(&compressor, &header, layer.heights, layer.areas, layer.cons, &data, &size))) {
    return {};
  }
  return {LayerBytes(data), size};
}

void NavTileCache::AddLayer(LayerData layer) {
  if (dtStatusSucceed(_cache->addTile(layer.data.get(), layer.size, DT_COMPRESSEDTILE_FREE_DATA, nullptr))) {
    layer.data.release();
  }
}

dtObstacleRef NavTileCache::AddToCache(const CarveVolume& volume) {
  WarnIfTooBig(volume);
  const glm::vec3 lo = volume.Min();
  const glm::vec3 hi = volume.Max();
  const float base[3] = {volume.center.x, lo.y, volume.center.z};
  const float center[3] = {volume.center.x, volume.center.y, volume.center.z};
  const float half[3] = {volume.halfExtents.x, volume.halfExtents.y, volume.halfExtents.z};
  const float bmin[3] = {lo.x, lo.y, lo.z};
  const float bmax[3] = {hi.x, hi.y, hi.z};
  // The cache bounds a turned box by a circle round its longest side, so a long wall would reach
  // far more tiles than it covers; a box turned by quarters is carved as the exact box it is.
  const bool square = std::abs(std::remainder(volume.yaw, 0.5f * glm::pi<float>())) < 1e-3f;
  dtObstacleRef ref = 0;
  auto add = [&] {
    if (volume.shape == NavObstacleShape::Cylinder) return _cache->addObstacle(base, volume.radius, volume.height, &ref);
    return square ? _cache->addBoxObstacle(bmin, bmax, &ref) : _cache->addBoxObstacle(center, half, volume.yaw, &ref);
  };
  dtStatus status = add();
  // The cache queues a limited number of requests between updates: flush them and ask again.
  if (dtStatusDetail(status, DT_BUFFER_TOO_SMALL)) {
    Apply();
    status = add();
  }
  if (dtStatusFailed(status)) Log::Warning("Navigation: too many obstacles; one is not carved");
  return ref;
}

void NavTileCache::RemoveFromCache(dtObstacleRef ref) {
  if (dtStatusDetail(_cache->removeObstacle(ref), DT_BUFFER_TOO_SMALL)) {
    Apply();
    _cache->removeObstacle(ref);
  }
}

void NavTileCache::WarnIfTooBig(const CarveVolume& volume) const {
  int touched = 0;
  ForEachTileTouching(_config, volume, [&](int, int) { ++touched; });
  if (touched <= DT_MAX_TOUCHED_TILES) return;
  Log::Warning("Navigation: an obstacle reaches " + std::to_string(touched) + " tiles; only " +
               std::to_string(DT_MAX_TOUCHED_TILES) + " are carved (use bigger tiles)");
}

void NavTileCache::Release() {
  dtFreeTileCache(_cache);
  _cache = nullptr;
  dtFreeNavMesh(_mesh);
  _mesh = nullptr;
  _bounds.Clear();
}

}  // namespace engine::detail
