/*
 * Builds indexed triangle meshes for simple solids and joins, tints or transforms them. The round
 * shapes other than the ico sphere only describe a profile in the (radius, height) plane, which
 * Lathe turns about the y axis. Box, Lathe and Extrude add vertices through AddVertex and let
 * AddTriangle settle the winding from an outward direction, while IcoSphere orders its own faces,
 * refines them and ends in FlatShaded. One index addresses every channel of a vertex, so the
 * channels in use must stay as long as positions.
 */
#include "engine/geometry/MeshBuilders.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>
#include <glm/matrix.hpp>
#include <glm/trigonometric.hpp>

namespace engine::MeshBuilders {
namespace {

constexpr float Tau = glm::two_pi<float>();

// Grows three channels together, so the returned index is valid in each, provided they were
// equally long before.
uint32_t AddVertex(MeshData& mesh, const glm::vec3& position, const glm::vec3& normal, const glm::vec2& uv) {
  mesh.positions.push_back(position);
  mesh.normals.push_back(normal);
  mesh.uvs.push_back(uv);
  return static_cast<uint32_t>(mesh.positions.size() - 1);
}

// Adds the triangle in the order whose face normal agrees with `outward`; drops slivers.
void AddTriangle(MeshData& mesh, uint32_t a, uint32_t b, uint32_t c, const glm::vec3& outward) {
  const glm::vec3& pa = mesh.positions[a];
  const glm::vec3& pb = mesh.positions[b];
  const glm::vec3& pc = mesh.positions[c];
  // With a at the origin, b at (1, 0, 0) and c at (0, 1, 0) this gives (0, 0, -1): seen from the
  // side the normal points to, corners run clockwise. FaceNormal uses the same order.
  const glm::vec3 raw = glm::cross(pc - pa, pb - pa);
  // The length of raw is twice the area, so triangles below about 5e-8 in area go, such as those
  // with two corners together at a pole of a lathe.
  if (glm::dot(raw, raw) < 1e-14f) return;
  // Only the side matters, so outward need not have unit length nor be the exact normal.
  if (glm::dot(raw, outward) < 0) std::swap(b, c);
  mesh.indices.insert(mesh.indices.end(), {a, b, c});
}

// Outward normal of a profile segment in the (radius, height) plane: right of travel.
glm::vec2 ProfileNormal(const glm::vec2& from, const glm::vec2& to) {
  // Going up from (1, 0) to (1, 2) gives d = (0, 2) and the normal (1, 0), away from the axis. A
  // repeated point gives zero, which Lathe takes as no segment.
  const glm::vec2 d = to - from;
  const float length = glm::length(d);
  return length > 0 ? glm::vec2(d.y, -d.x) / length : glm::vec2(0.0f);
}

glm::vec2 SmoothedNormal(const glm::vec2& own, const glm::vec2& neighbour, float cosCrease) {
  // Both are unit vectors, so the dot product is the cosine of the bend. A sharper bend than the
  // crease keeps its own normal and shows as a hard edge; a zero neighbour means there is none.
  if (neighbour == glm::vec2(0.0f) || glm::dot(own, neighbour) < cosCrease) return own;
  return glm::normalize(own + neighbour);
}

// Shoelace sum, positive for counterclockwise corners: the square (0, 0), (1, 0), (1, 1), (0, 1)
// sums to 2 and returns 1.
float SignedArea(const std::vector<glm::vec2>& polygon) {
  float area = 0;
  for (size_t i = 0; i < polygon.size(); ++i) {
    const glm::vec2& a = polygon[i];
    const glm::vec2& b = polygon[(i + 1) % polygon.size()];
    area += a.x * b.y - b.x * a.y;
  }
  return area * 0.5f;
}

// Twice the signed area of a, b, c: positive when c lies left of the line from a to b, zero when
// the three are in line.
float Cross2(const glm::vec2& a, const glm::vec2& b, const glm::vec2& c) {
  return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

// Expects a, b, c counterclockwise. Points on an edge count as inside.
bool InsideTriangle(const glm::vec2& p, const glm::vec2& a, const glm::vec2& b, const glm::vec2& c) {
  return Cross2(a, b, p) >= 0 && Cross2(b, c, p) >= 0 && Cross2(c, a, p) >= 0;
}

// Ear clipping of a simple polygon; returns index triples into `polygon`. Hand-written: the caps
// of our extrusions have a handful of corners, so the quadratic method is plenty.
std::vector<uint32_t> Triangulate(const std::vector<glm::vec2>& polygon) {
  std::vector<uint32_t> remaining(polygon.size());
  for (uint32_t i = 0; i < remaining.size(); ++i) remaining[i] = i;
  // Reverses the indices rather than the corners, so the ear test can assume counterclockwise
  // order and the result still refers to the caller's polygon.
  if (SignedArea(polygon) < 0) std::reverse(remaining.begin(), remaining.end());
  std::vector<uint32_t> triangles;
  // A pass that finds no ear changes nothing, as can happen with a self-crossing outline. The
  // guard ends the loop then, and the triangles found so far are returned.
  size_t guard = remaining.size() * remaining.size();
  while (remaining.size() > 3 && guard-- > 0) {
    const size_t n = remaining.size();
    for (size_t i = 0; i < n; ++i) {
      const uint32_t ia = remaining[(i + n - 1) % n], ib = remaining[i], ic = remaining[(i + 1) % n];
      const glm::vec2 &a = polygon[ia], &b = polygon[ib], &c = polygon[ic];
      // Corners that bend inward or lie on a straight line are not ears.
      if (Cross2(a, b, c) <= 0) continue;
      const bool blocked = std::any_of(remaining.begin(), remaining.end(), [&](uint32_t other) {
        // The ear's own corners are left out by index because InsideTriangle would count them as
        // inside.
        return other != ia && other != ib && other != ic && InsideTriangle(polygon[other], a, b, c);
      });
      if (blocked) continue;
      triangles.insert(triangles.end(), {ia, ib, ic});
      remaining.erase(remaining.begin() + static_cast<std::ptrdiff_t>(i));
      // n and i no longer fit once a corner is erased, so the search starts over.
      break;
    }
  }
  // The last three corners need no test; a pentagon loses two ears above and ends with three
  // triangles.
  if (remaining.size() == 3) triangles.insert(triangles.end(), remaining.begin(), remaining.end());
  return triangles;
}

MeshData Subdivide(const MeshData& mesh) {
  MeshData out;
  for (size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
    const glm::vec3 a = mesh.positions[mesh.indices[t]];
    const glm::vec3 b = mesh.positions[mesh.indices[t + 1]];
    const glm::vec3 c = mesh.positions[mesh.indices[t + 2]];
    // All corners must lie on one sphere around the origin, since the radius of a is used for all
    // three new points.
    const float radius = glm::length(a);
    // Normalizing the sum pushes each edge's midpoint out to the sphere; halving it first would
    // make no difference.
    const glm::vec3 ab = glm::normalize(a + b) * radius, bc = glm::normalize(b + c) * radius, ca = glm::normalize(c + a) * radius;
    // Three corner triangles and the middle one, all in the parent's winding. Vertices are not
    // shared, so 20 triangles become 80 with 240 vertices.
    for (const auto& tri : {std::array{a, ab, ca}, std::array{ab, b, bc}, std::array{ca, bc, c}, std::array{ab, bc, ca}}) {
      const uint32_t base = static_cast<uint32_t>(out.positions.size());
      out.positions.insert(out.positions.end(), tri.begin(), tri.end());
      out.indices.insert(out.indices.end(), {base, base + 1, base + 2});
    }
  }
  return out;
}

}  // namespace

glm::vec3 FaceNormal(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c) {
  const glm::vec3 n = glm::cross(c - a, b - a);
  const float length = glm::length(n);
  // A triangle without area gets the up direction instead of a division by zero.
  return length > 0 ? n / length : glm::vec3(0, 1, 0);
}

MeshData Box(const glm::vec3& size) {
  MeshData mesh;
  const glm::vec3 h = size * 0.5f;
  const glm::vec3 axes[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
  // Each face has four vertices of its own, 24 in all, so normals stay flat at the edges.
  for (int axis = 0; axis < 3; ++axis) {
    for (float sign : {1.0f, -1.0f}) {
      const glm::vec3 n = axes[axis] * sign;
      const glm::vec3 u = axes[(axis + 1) % 3], v = axes[(axis + 2) % 3];
      // The product by component picks the half size along this axis: size (2, 4, 6) with n = (0,
      // -1, 0) puts the centre at y = -2.
      const glm::vec3 centre = n * h;
      const glm::vec3 du = u * h, dv = v * h;
      const uint32_t i0 = AddVertex(mesh, centre - du - dv, n, {0, 0});
      const uint32_t i1 = AddVertex(mesh, centre + du - dv, n, {1, 0});
      const uint32_t i2 = AddVertex(mesh, centre + du + dv, n, {1, 1});
      const uint32_t i3 = AddVertex(mesh, centre - du + dv, n, {0, 1});
      AddTriangle(mesh, i0, i1, i2, n);
      AddTriangle(mesh, i0, i2, i3, n);
    }
  }
  return mesh;
}

// Each profile segment becomes a band with its own vertices at both ends, so neighbouring bands
// can differ in normal where they meet. Outward is right of travel: an outer wall must run upward.
// Fewer than two points or three segments give an empty mesh.
MeshData Lathe(const std::vector<glm::vec2>& profile, int segments, float creaseDegrees) {
  MeshData mesh;
  if (profile.size() < 2 || segments < 3) return mesh;
  // An exact comparison: a closed profile must repeat its first point bit for bit, or its first
  // and last bands are not smoothed into each other.
  const bool closed = profile.front() == profile.back();
  const float cosCrease = std::cos(glm::radians(creaseDegrees));
  const size_t bands = profile.size() - 1;
  std::vector<glm::vec2> normals(bands);
  for (size_t i = 0; i < bands; ++i) normals[i] = ProfileNormal(profile[i], profile[i + 1]);

  for (size_t band = 0; band < bands; ++band) {
    const glm::vec2 own = normals[band];
    if (own == glm::vec2(0.0f)) continue;
    // The zero vector at an open end makes SmoothedNormal keep the band's own normal.
    const glm::vec2 before = band > 0 ? normals[band - 1] : (closed ? normals[bands - 1] : glm::vec2(0.0f));
    const glm::vec2 after = band + 1 < bands ? normals[band + 1] : (closed ? normals[0] : glm::vec2(0.0f));
    const glm::vec2 ends[2] = {SmoothedNormal(own, before, cosCrease), SmoothedNormal(own, after, cosCrease)};
    const uint32_t first = static_cast<uint32_t>(mesh.positions.size());
    // The first column is repeated at the end so that u reaches 1 instead of falling back to 0 in
    // the last segment; 8 segments give 9 columns.
    for (int s = 0; s <= segments; ++s) {
      const float angle = Tau * static_cast<float>(s) / static_cast<float>(segments);
      const float cs = std::cos(angle), sn = std::sin(angle);
      for (int end = 0; end < 2; ++end) {
        const glm::vec2 p = profile[band + static_cast<size_t>(end)];
        const glm::vec2 n = ends[end];
        // v follows the point's index, not the distance along the profile: three bands give 0,
        // 1/3, 2/3 and 1 whatever their lengths.
        const float v = static_cast<float>(band + static_cast<size_t>(end)) / static_cast<float>(bands);
        AddVertex(mesh, {p.x * cs, p.y, p.x * sn}, glm::normalize(glm::vec3(n.x * cs, n.y, n.x * sn)),
                  {static_cast<float>(s) / static_cast<float>(segments), v});
      }
    }
    for (int s = 0; s < segments; ++s) {
      // Columns hold two vertices each, start of the segment first: for s = 2, a to d are first +
      // 4 to first + 7.
      const uint32_t a = first + static_cast<uint32_t>(2 * s);
      const uint32_t b = a + 1, c = a + 2, d = a + 3;
      // The band's unsmoothed normal, turned to the middle of the segment, tells AddTriangle which
      // side is out.
      const float mid = Tau * (static_cast<float>(s) + 0.5f) / static_cast<float>(segments);
      const glm::vec3 outward{own.x * std::cos(mid), own.y, own.x * std::sin(mid)};
      AddTriangle(mesh, a, c, d, outward);
      AddTriangle(mesh, a, d, b, outward);
    }
  }
  return mesh;
}

MeshData Sphere(float radius, int segments, int rings) {
  std::vector<glm::vec2> profile;
  rings = std::max(rings, 2);
  for (int i = 0; i <= rings; ++i) {
    const float phi = glm::pi<float>() * (static_cast<float>(i) / static_cast<float>(rings) - 0.5f);
    // The poles are set to exactly 0, because the cosine of a rounded quarter turn may leave a
    // tiny radius.
    profile.emplace_back(i == 0 || i == rings ? 0.0f : radius * std::cos(phi), radius * std::sin(phi));
  }
  // Rings bend by 180 degrees over their number: three rings bend by 60 and are smoothed, but two
  // bend by 90 and keep a hard equator.
  return Lathe(profile, segments, 89.0f);
}

MeshData IcoSphere(float radius, int subdivisions) {
  // The golden ratio, which makes the twelve corners below those of a regular icosahedron.
  const float t = (1.0f + std::sqrt(5.0f)) * 0.5f;
  const glm::vec3 corners[12] = {{-1, t, 0},  {1, t, 0},  {-1, -t, 0}, {1, -t, 0}, {0, -1, t},  {0, 1, t},
                                 {0, -1, -t}, {0, 1, -t}, {t, 0, -1},  {t, 0, 1},  {-t, 0, -1}, {-t, 0, 1}};
  const int faces[20][3] = {{0, 11, 5},  {0, 5, 1},  {0, 1, 7},  {0, 7, 10}, {0, 10, 11}, {1, 5, 9}, {5, 11, 4},
                            {11, 10, 2}, {10, 7, 6}, {7, 1, 8},  {3, 9, 4},  {3, 4, 2},   {3, 2, 6}, {3, 6, 8},
                            {3, 8, 9},   {4, 9, 5},  {2, 4, 11}, {6, 2, 10}, {8, 6, 7},   {9, 8, 1}};
  MeshData mesh;
  for (const glm::vec3& c : corners) mesh.positions.push_back(glm::normalize(c) * radius);
  for (const auto& f : faces) {
    const uint32_t a = static_cast<uint32_t>(f[0]), b = static_cast<uint32_t>(f[1]), c = static_cast<uint32_t>(f[2]);
    // The solid is centred on the origin, so the sum of a face's corners points outward.
    const glm::vec3 outward = mesh.positions[a] + mesh.positions[b] + mesh.positions[c];
    const glm::vec3 n = FaceNormal(mesh.positions[a], mesh.positions[b], mesh.positions[c]);
    if (glm::dot(n, outward) < 0) {
      mesh.indices.insert(mesh.indices.end(), {a, c, b});
    } else {
      mesh.indices.insert(mesh.indices.end(), {a, b, c});
    }
  }
  for (int i = 0; i < subdivisions; ++i) mesh = Subdivide(mesh);
  // The mesh has only positions and indices up to here; this adds face normals and the uvs
  // overwritten below.
  MeshData flat = FlatShaded(mesh);
  for (size_t i = 0; i < flat.positions.size(); ++i) {
    const glm::vec3 p = flat.positions[i] / radius;
    // Longitude and latitude scaled to 0 to 1: the point (1, 0, 0) gives (0.5, 0.5). The clamp
    // keeps rounding just past 1 from making asin return NaN.
    flat.uvs[i] = {0.5f + std::atan2(p.z, p.x) / Tau, 0.5f + std::asin(std::clamp(p.y, -1.0f, 1.0f)) / glm::pi<float>()};
  }
  return flat;
}

MeshData Capsule(float radius, float height, int segments, int capRings) {
  // height includes both caps: height 2 and radius 0.5 leave a wall from -0.5 to 0.5. Below twice
  // the radius the wall vanishes and a sphere remains.
  const float half = std::max(height * 0.5f - radius, 0.0f);
  capRings = std::max(capRings, 1);
  std::vector<glm::vec2> profile;
  for (int i = 0; i <= capRings; ++i) {
    const float phi = glm::half_pi<float>() * (static_cast<float>(i) / static_cast<float>(capRings) - 1.0f);
    profile.emplace_back(i == 0 ? 0.0f : radius * std::cos(phi), -half + radius * std::sin(phi));
  }
  // Starts at the radius where the lower cap ended, so the segment between the two loops is the
  // wall. Without a wall it has no length and Lathe skips it.
  for (int i = 0; i <= capRings; ++i) {
    const float phi = glm::half_pi<float>() * static_cast<float>(i) / static_cast<float>(capRings);
    profile.emplace_back(i == capRings ? 0.0f : radius * std::cos(phi), half + radius * std::sin(phi));
  }
  return Lathe(profile, segments, 89.0f);
}

MeshData Cylinder(float radius, float height, int segments) {
  const float h = height * 0.5f;
  // Runs from the bottom centre out, up and back to the axis, so that both caps and the wall face
  // outward. The cylinder is centred on the origin, while a cone stands on y = 0.
  return Lathe({{0, -h}, {radius, -h}, {radius, h}, {0, h}}, segments);
}

MeshData Cone(float radius, float height, int segments) { return Lathe({{0, 0}, {radius, 0}, {0, height}}, segments); }

// Travelling inward makes the face point up; the reverse order would turn it down. Ring does the
// same.
MeshData Disc(float radius, int segments) { return Lathe({{radius, 0}, {0, 0}}, segments); }

MeshData Ring(float innerRadius, float outerRadius, int segments) {
  return Lathe({{outerRadius, 0}, {innerRadius, 0}}, segments);
}

MeshData Torus(float majorRadius, float minorRadius, int segments, int sides) {
  std::vector<glm::vec2> profile;
  sides = std::max(sides, 3);
  for (int i = 0; i <= sides; ++i) {
    // The remainder makes the last point identical to the first, which Lathe needs to see the
    // profile as closed; the sine of a rounded full turn would differ slightly.
    const float a = Tau * static_cast<float>(i % sides) / static_cast<float>(sides);
    profile.emplace_back(majorRadius + minorRadius * std::cos(a), minorRadius * std::sin(a));
  }
  return Lathe(profile, segments, 89.0f);
}

MeshData Extrude(const std::vector<glm::vec2>& polygon, float height) {
  MeshData mesh;
  if (polygon.size() < 3) return mesh;
  // The edge normal below points out of a counterclockwise polygon; the sign turns it round for a
  // clockwise one.
  const float orientation = SignedArea(polygon) >= 0 ? 1.0f : -1.0f;
  for (size_t i = 0; i < polygon.size(); ++i) {
    const glm::vec2 a = polygon[i], b = polygon[(i + 1) % polygon.size()];
    const glm::vec2 d = b - a;
    // Skips repeated points, including a last point equal to the first, whose normal could not be
    // normalized.
    if (glm::dot(d, d) <= 0) continue;
    const glm::vec3 n = glm::normalize(glm::vec3(d.y, 0, -d.x) * orientation);
    // Wall uvs are in length units, with u starting at 0 again on each edge.
    const float u = glm::length(d);
    const uint32_t i0 = AddVertex(mesh, {a.x, 0, a.y}, n, {0, 0});
    const uint32_t i1 = AddVertex(mesh, {b.x, 0, b.y}, n, {u, 0});
    const uint32_t i2 = AddVertex(mesh, {b.x, height, b.y}, n, {u, height});
    const uint32_t i3 = AddVertex(mesh, {a.x, height, a.y}, n, {0, height});
    AddTriangle(mesh, i0, i1, i2, n);
    AddTriangle(mesh, i0, i2, i3, n);
  }
  const std::vector<uint32_t> cap = Triangulate(polygon);
  for (float y : {0.0f, height}) {
    // Expects height above zero, since the sign of y tells the upper cap from the lower one. Both
    // use the same triples, and AddTriangle turns them to match n.
    const glm::vec3 n{0, y > 0 ? 1.0f : -1.0f, 0};
    const uint32_t base = static_cast<uint32_t>(mesh.positions.size());
    for (const glm::vec2& p : polygon) AddVertex(mesh, {p.x, y, p.y}, n, p);
    for (size_t t = 0; t + 2 < cap.size(); t += 3) AddTriangle(mesh, base + cap[t], base + cap[t + 1], base + cap[t + 2], n);
  }
  return mesh;
}

MeshData FlatShaded(const MeshData& mesh) {
  MeshData out;
  // A channel is used only when it covers every position; otherwise uvs become zero and colours
  // stay empty.
  const bool hasUv = mesh.uvs.size() == mesh.positions.size();
  const bool hasColor = mesh.colors.size() == mesh.positions.size();
  for (size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
    const uint32_t ids[3] = {mesh.indices[t], mesh.indices[t + 1], mesh.indices[t + 2]};
    const glm::vec3 n = FaceNormal(mesh.positions[ids[0]], mesh.positions[ids[1]], mesh.positions[ids[2]]);
    for (uint32_t id : ids) {
      out.indices.push_back(AddVertex(out, mesh.positions[id], n, hasUv ? mesh.uvs[id] : glm::vec2(0.0f)));
      if (hasColor) out.colors.push_back(mesh.colors[id]);
    }
  }
  return out;
}

MeshData Transformed(const MeshData& mesh, const glm::mat4& matrix) {
  MeshData out = mesh;
  // The inverse transpose keeps normals perpendicular under uneven scaling: a scale of (2, 1, 1)
  // turns (1, 1, 0) into the direction (0.5, 1, 0). The matrix must be invertible.
  const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(matrix)));
  for (glm::vec3& p : out.positions) p = glm::vec3(matrix * glm::vec4(p, 1.0f));
  for (glm::vec3& n : out.normals) n = glm::normalize(normalMatrix * n);
  // A mirroring matrix turns every triangle inside out.
  if (glm::determinant(glm::mat3(matrix)) < 0) {
    for (size_t t = 0; t + 2 < out.indices.size(); t += 3) std::swap(out.indices[t + 1], out.indices[t + 2]);
  }
  return out;
}

// part must be another object than mesh, since a vector cannot insert its own range.
void Append(MeshData& mesh, const MeshData& part) {
  const size_t before = mesh.positions.size();
  const uint32_t base = static_cast<uint32_t>(before);
  // An empty mesh takes normals in any case, so a first part without them gets upward ones.
  const bool wantNormals = !mesh.normals.empty() || !part.normals.empty() || before == 0;
  const bool wantUvs = !mesh.uvs.empty() || !part.uvs.empty();
  const bool wantColors = !mesh.colors.empty() || !part.colors.empty();
  auto fill = [](auto& channel, size_t count, auto value) { channel.resize(count, value); };
  // A channel that either mesh has is padded to the old vertex count before the part's values go
  // in, and to the new count afterwards. With 4 vertices lacking uvs and a part of 3 with them, 4
  // zeros come first and the total is 7.
  if (wantNormals) fill(mesh.normals, before, glm::vec3(0, 1, 0));
  if (wantUvs) fill(mesh.uvs, before, glm::vec2(0.0f));
  if (wantColors) fill(mesh.colors, before, Colors::White);
  mesh.positions.insert(mesh.positions.end(), part.positions.begin(), part.positions.end());
  const size_t after = mesh.positions.size();
  if (wantNormals) {
    mesh.normals.insert(mesh.normals.end(), part.normals.begin(), part.normals.end());
    fill(mesh.normals, after, glm::vec3(0, 1, 0));
  }
  if (wantUvs) {
    mesh.uvs.insert(mesh.uvs.end(), part.uvs.begin(), part.uvs.end());
    fill(mesh.uvs, after, glm::vec2(0.0f));
  }
  if (wantColors) {
    mesh.colors.insert(mesh.colors.end(), part.colors.begin(), part.colors.end());
    fill(mesh.colors, after, Colors::White);
  }
  // Shifts the part's indices past the vertices already there: with 4 before, index 2 becomes 6.
  for (uint32_t index : part.indices) mesh.indices.push_back(base + index);
}

// Replaces all colours the mesh has, so parts of different colours must be tinted before Append
// joins them.
void Tint(MeshData& mesh, const Color& color) { mesh.colors.assign(mesh.positions.size(), color); }

}  // namespace engine::MeshBuilders
