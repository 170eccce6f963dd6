#pragma once
// What a scene's NavMesh holds: the tiled mesh with its carved obstacles, the query, the crowd,
// and the components registered with it.

#include <vector>

#include <DetourNavMeshQuery.h>

#include "engine/nav/NavMesh.h"
#include "engine/nav/detail/CarveVolume.h"
#include "engine/nav/detail/NavConfig.h"
#include "engine/nav/detail/NavCrowd.h"
#include "engine/nav/detail/NavTileCache.h"

namespace engine {

struct NavMesh::Impl {
  struct ObstacleEntry {
    NavMeshObstacle* obstacle;
    int key;
    detail::CarveVolume volume;
    uint64_t version;  // of the obstacle's transform when `volume` was taken
  };

  Impl() = default;
  ~Impl();
  void CarveObstacleChanges();
  detail::CarveVolume VolumeOf(const NavMeshObstacle& obstacle) const;
  // Takes the obstacle's volume (and its transform's version) afresh.
  void Measure(ObstacleEntry& entry) const;

  detail::NavTileCache tiles;
  dtNavMeshQuery* query = nullptr;
  // Made once: Detour builds its table of area costs in the constructor.
  const dtQueryFilter filter;
  detail::NavCrowd crowd;
  detail::NavConfig config;
  float floorOffset = 0.0f;
  std::vector<NavMeshAgent*> agents;
  std::vector<ObstacleEntry> obstacles;
  int nextObstacleKey = 1;
};

}  // namespace engine
