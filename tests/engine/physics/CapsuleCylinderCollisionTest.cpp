/*
 * Compares engine::FindCapsuleCylinderContact with Bullet's general GJK search on a table of
 * capsule and cylinder poses. A row first settles whether the finder should answer; where it does,
 * the same pair goes through BulletsOwnSearch and the distance, normal and point must agree within
 * small tolerances. Rows marked as not found end after the verdict, since those pairs are meant
 * for the general search.
 */
#include <gtest/gtest.h>

#include <btBulletCollisionCommon.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btPointCollector.h>
#include <BulletCollision/NarrowPhaseCollision/btVoronoiSimplexSolver.h>

#include "engine/physics/internal/CapsuleCylinderCollision.h"

namespace {

// Passing the cylinder as B makes the search report the normal and the point on the cylinder,
// matching normalOnCylinder and pointOnCylinder.
btPointCollector BulletsOwnSearch(const btConvexShape& capsule, const btTransform& capsulePose,
                                  const btConvexShape& cylinder, const btTransform& cylinderPose) {
  btVoronoiSimplexSolver simplex;
  btGjkEpaPenetrationDepthSolver penetration;
  btGjkPairDetector search(&capsule, &cylinder, &simplex, &penetration);
  btGjkPairDetector::ClosestPointInput input;
  input.m_transformA = capsulePose;
  input.m_transformB = cylinderPose;
  btPointCollector result;
  search.getClosestPoints(input, result, nullptr);
  return result;
}

btTransform Pose(const btVector3& at, const btQuaternion& turn = btQuaternion::getIdentity()) {
  return btTransform(turn, at);
}

// The game's fighter (radius 0.4, 1.8 tall) against its round island (radius 15, 2 thick, top at
// y = 0) and against a small drum lying along x, turned and moved away from the origin.
TEST(CapsuleCylinderCollisionTest, FindsTheContactOfBulletsOwnSearchOrLeavesItToIt) {
  const btCapsuleShape fighter(0.4f, 1.0f);
  const btCapsuleShapeX fighterAlongX(0.3f, 0.6f);
  btCylinderShape island(btVector3(15, 1, 15));
  island.setMargin(0.04f);
  // Half extents again: the drum is 3 long along x with a radius of 0.5.
  const btCylinderShapeX drum(btVector3(1.5f, 0.5f, 0.5f));
  const btTransform islandPose = Pose({0, -1, 0});
  const btQuaternion yaw(btVector3(0, 1, 0), 0.7f);
  const btQuaternion roll(btVector3(1, 0, 0), 0.3f);
  const btTransform drumPose = Pose({4, 2, -3}, roll);
  struct Case {
    const char* name;
    const btCapsuleShape* capsule;
    btTransform capsulePose;
    const btCylinderShape* cylinder;
    btTransform cylinderPose;
    bool found;
    bool pointFixedAlongAxis;  // beside the side every height the two share is as close
  };
  // The fighter reaches 0.4 + 0.5 = 0.9 from its centre, so at y = -2.905 its top is at -2.005, a
  // gap of 0.005 under the island's bottom at -2. At x = 15.3 its side reaches in to 14.9, a depth
  // of 0.1. The drum row's centres are sqrt(0.2 * 0.2 + 1) = 1.02 apart, which leaves 0.22 after
  // the radii 0.5 and 0.3.
  const Case cases[] = {
      {"standing a little sunk into the top face", &fighter, Pose({3, 0.89f, -2}, yaw), &island, islandPose, true, true},
      {"just above the top face", &fighter, Pose({-7, 0.93f, 1}), &island, islandPose, true, true},
      {"pressed against the side", &fighter, Pose({15.3f, -0.5f, 0}), &island, islandPose, true, false},
      {"hanging over the rim", &fighter, Pose({10.7f, 0.88f, 10.7f}, yaw), &island, islandPose, true, true},
      {"under the bottom face", &fighter, Pose({2, -2.905f, 2}), &island, islandPose, true, true},
      {"on a turned drum's side", &fighterAlongX, Pose({4, 2.2f, -2.0f}, roll), &drum, drumPose, true, false},
      {"slanted: left to the search", &fighter, Pose({3, 0.85f, 0}, btQuaternion(btVector3(1, 0, 0), 0.2f)), &island,
       islandPose, false, true},
      {"sunk to its core: left to the search", &fighter, Pose({3, 0.3f, 0}), &island, islandPose, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::CapsuleCylinderContact contact;
    const bool found = engine::FindCapsuleCylinderContact(*c.capsule, c.capsulePose, *c.cylinder, c.cylinderPose, contact);
    // The contact is read below just when the finder returned true; a wrong verdict ends the whole
    // test here.
    ASSERT_EQ(found, c.found);
    if (!found) continue;
    const btPointCollector bullet = BulletsOwnSearch(*c.capsule, c.capsulePose, *c.cylinder, c.cylinderPose);
    ASSERT_TRUE(bullet.m_hasResult);
    EXPECT_NEAR(contact.distance, bullet.m_distance, 1e-4f);
    EXPECT_NEAR(contact.normalOnCylinder.dot(bullet.m_normalOnBInWorld), 1.0f, 1e-5f);
    btVector3 apart = contact.pointOnCylinder - bullet.m_pointInWorld;
    if (!c.pointFixedAlongAxis) {
      // In the rows that reach this the capsule is parallel to the cylinder, so the cylinder's
      // axis is the direction in which the two points may differ. What remains after removing it
      // must still agree.
      const btVector3 axis = c.cylinderPose.getBasis().getColumn(c.cylinder->getUpAxis());
      apart -= axis * apart.dot(axis);
    }
    EXPECT_LT(apart.length(), 1e-3f);
  }
}

}  // namespace
