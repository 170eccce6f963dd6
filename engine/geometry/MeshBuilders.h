#pragma once
// Low-poly primitives made in code, in local space with their pivot as noted, each with normals
// and uvs. Creases sharper than a builder's crease angle get split normals (the faceted look);
// gentler curves are smooth. Triangles follow MeshData's winding.

#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>

#include "engine/core/Color.h"
#include "engine/geometry/MeshData.h"

namespace engine::MeshBuilders {

// Centred on the origin.
MeshData Box(const glm::vec3& size = glm::vec3(1.0f));
// Centred on the origin; rings counts latitude bands.
MeshData Sphere(float radius = 0.5f, int segments = 16, int rings = 10);
// An icosahedron subdivided `subdivisions` times, flat-shaded: the gem and rock look.
MeshData IcoSphere(float radius = 0.5f, int subdivisions = 1);
// Upright along y and centred on the origin; `height` includes both caps.
MeshData Capsule(float radius = 0.5f, float height = 2.0f, int segments = 16, int capRings = 4);
// Upright along y and centred on the origin.
MeshData Cylinder(float radius = 0.5f, float height = 2.0f, int segments = 16);
// Base on y = 0, tip at y = height.
MeshData Cone(float radius = 0.5f, float height = 1.0f, int segments = 16);
// Flat on y = 0, facing up.
MeshData Disc(float radius = 0.5f, int segments = 32);
// A flat annulus on y = 0, facing up.
MeshData Ring(float innerRadius = 0.4f, float outerRadius = 0.5f, int segments = 32);
// Lying in the xz plane around the origin.
MeshData Torus(float majorRadius = 0.5f, float minorRadius = 0.15f, int segments = 24, int sides = 8);
// A simple polygon in the xz plane (x, z pairs, either orientation) raised from y = 0 to `height`.
MeshData Extrude(const std::vector<glm::vec2>& polygon, float height);
// The profile (radius, height) pairs swept around the y axis. List the profile from bottom to top:
// its outward side is to the right of travel. A profile whose first and last points are equal is
// closed (a torus).
MeshData Lathe(const std::vector<glm::vec2>& profile, int segments, float creaseDegrees = 50.0f);

// One vertex per triangle corner with the face's normal: hard edges everywhere.
MeshData FlatShaded(const MeshData& mesh);
// Positions and normals moved by `matrix` (normals by its inverse transpose).
MeshData Transformed(const MeshData& mesh, const glm::mat4& matrix);
// Appends `part` to `mesh`; both must have the same optional channels, or missing ones are filled.
void Append(MeshData& mesh, const MeshData& part);
// Sets every vertex colour (adds the channel when missing).
void Tint(MeshData& mesh, const Color& color);
// The outward normal of a triangle under MeshData's winding.
glm::vec3 FaceNormal(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c);

}  // namespace engine::MeshBuilders
