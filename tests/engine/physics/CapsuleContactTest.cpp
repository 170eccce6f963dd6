/*
 * Compares three contact finders, for a capsule against a cylinder, a box and a lathe hull, with
 * Bullet's general GJK search on the same shapes and poses. A test builds its shapes and a table
 * of cases and passes them with a finder to ExpectBulletsOwnContacts. That helper first checks
 * whether the finder answered or declined, and for an answer runs BulletsOwnSearch and compares
 * distance, normal and point. Declining is an expected outcome for some poses, and such a case
 * ends at the false return. The cases hold plain pointers to the shapes, so the shapes have to
 * live until the helper returns.
 */
#include <gtest/gtest.h>

#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btPointCollector.h>
#include <BulletCollision/NarrowPhaseCollision/btVoronoiSimplexSolver.h>
#include <btBulletCollisionCommon.h>

#include <cmath>
#include <vector>

#include "engine/physics/detail/CapsuleContactAlgorithm.h"
#include "engine/physics/detail/LatheHullShape.h"

namespace {

// The capsule goes in as A and the other shape as B, so the normal and the point come back on B,
// which is the side the finders report on. Swapping the two would flip the normal. The box and the
// lathe hull come through the second parameter as well.
btPointCollector BulletsOwnSearch(const btConvexShape& capsule, const btTransform& capsulePose, const btConvexShape& cylinder,
                                  const btTransform& cylinderPose) {
  btVoronoiSimplexSolver simplex;
  btGjkEpaPenetrationDepthSolver penetration;
  // The simplex solver handles shapes whose cores are apart, and the penetration solver takes over
  // when the cores overlap.
  btGjkPairDetector search(&capsule, &cylinder, &simplex, &penetration);
  // The input's default distance limit is practically unbounded, so a pair with a gap between its
  // surfaces still gives a result, which the "just above" cases need.
  btGjkPairDetector::ClosestPointInput input;
  input.m_transformA = capsulePose;
  input.m_transformB = cylinderPose;
  btPointCollector result;
  search.getClosestPoints(input, result, nullptr);
  return result;
}

// btTransform takes the rotation first; taking the position first here lets table rows leave the
// turn out.
btTransform Pose(const btVector3& at, const btQuaternion& turn = btQuaternion::getIdentity()) { return btTransform(turn, at); }

struct Case {
  const char* name;
  const btCapsuleShape* capsule;
  btTransform capsulePose;
  const btConvexShape* other;
  btTransform otherPose;
  // False means the finder must decline the pair, and then nothing else of the contact is looked
  // at.
  bool found;
  // The default lets a row end at `found`; rows where the capsule lies along a side spell out
  // false.
  bool pointFixedAlongAxis = true;  // beside a side every height the two share is as close
};

// Each contact the finder gives must be the one GJK finds; the rest it must leave to GJK.
void ExpectBulletsOwnContacts(engine::detail::CapsuleContactFinder finder, const std::vector<Case>& cases) {
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::detail::CapsuleContact contact;
    // A wrong verdict leaves this helper at once, so the later rows of the table are not run; the
    // trace above names the row that failed.
    ASSERT_EQ(finder(*c.capsule, c.capsulePose, *c.other, c.otherPose, contact), c.found);
    if (!c.found) continue;
    const btPointCollector bullet = BulletsOwnSearch(*c.capsule, c.capsulePose, *c.other, c.otherPose);
    ASSERT_TRUE(bullet.m_hasResult);
    // The distance is signed: a capsule sunk 0.01 into a face has to give -0.01, not 0.01.
    EXPECT_NEAR(contact.distance, bullet.m_distance, 1e-4f);
    // Two unit vectors have a dot product of 1 when they point the same way, so a flipped normal
    // would give -1 and fail.
    EXPECT_NEAR(contact.normalOnOther.dot(bullet.m_normalOnBInWorld), 1.0f, 1e-5f);
    btVector3 apart = contact.pointOnOther - bullet.m_pointInWorld;
    if (!c.pointFixedAlongAxis) {
      // For a unit normal n, (n x a) x n is the capsule's axis a less its part along n: the
      // direction along the surface in which the closest point may slide. It has no length when
      // the axis is parallel to the normal, so rows on an end face must keep the flag true.
      const btVector3 axis = contact.normalOnOther.cross(c.capsulePose.getBasis().getColumn(c.capsule->getUpAxis()))
                                 .cross(contact.normalOnOther)
                                 .normalized();
      apart -= axis * apart.dot(axis);
    }
    EXPECT_LT(apart.length(), 1e-3f);
  }
}

const btQuaternion Yaw(btVector3(0, 1, 0), 0.7f);
// Tips an upright capsule by 0.2 radians, about 11 degrees, whereas Yaw turns it about its own
// axis and leaves it upright.
const btQuaternion Slant(btVector3(1, 0, 0), 0.2f);

// The game's fighter (radius 0.4, 1.8 tall) against a round island (radius 15, 2 thick, top at
// y = 0) and against a small drum lying along x, turned and moved away from the origin.
TEST(CapsuleContactTest, AgainstACylinderItIsBulletsOwnOrLeftToIt) {
  // Bullet's capsule height runs between the centres of the caps, so the whole is 1.0 + 2 * 0.4 =
  // 1.8 tall and its lowest point is 0.9 below the centre.
  const btCapsuleShape fighter(0.4f, 1.0f);
  const btCapsuleShapeX fighterAlongX(0.3f, 0.6f);
  btCylinderShape island(btVector3(15, 1, 15));
  island.setMargin(0.04f);
  const btCylinderShapeX drum(btVector3(1.5f, 0.5f, 0.5f));
  const btTransform islandPose = Pose({0, -1, 0});
  const btQuaternion roll(btVector3(1, 0, 0), 0.3f);
  // With 0.9 from centre to lowest point, y = 0.89 is 0.01 deep in the top and 0.93 is 0.03 above
  // it. The rim row stands sqrt(2) * 10.7 = 15.13 from the island's axis, just outside its radius
  // of 15. At y = 0.3 the lower cap's centre is at -0.2, already below the top face.
  ExpectBulletsOwnContacts(
      &engine::detail::FindCapsuleCylinderContact,
      {
          {"standing a little sunk into the top face", &fighter, Pose({3, 0.89f, -2}, Yaw), &island, islandPose, true},
          {"just above the top face", &fighter, Pose({-7, 0.93f, 1}), &island, islandPose, true},
          {"pressed against the side", &fighter, Pose({15.3f, -0.5f, 0}), &island, islandPose, true, false},
          {"hanging over the rim", &fighter, Pose({10.7f, 0.88f, 10.7f}, Yaw), &island, islandPose, true},
          {"under the bottom face", &fighter, Pose({2, -2.905f, 2}), &island, islandPose, true},
          {"on a turned drum's side", &fighterAlongX, Pose({4, 2.2f, -2.0f}, roll), &drum, Pose({4, 2, -3}, roll), true, false},
          {"slanted: left to the search", &fighter, Pose({3, 0.85f, 0}, Slant), &island, islandPose, false},
          {"sunk to its core: left to the search", &fighter, Pose({3, 0.3f, 0}), &island, islandPose, false},
      });
}

// A blade's tip (a 0.3 by 0.6 by 0.1 box) turned and moved, and a fighter around it.
TEST(CapsuleContactTest, AgainstABoxItIsBulletsOwnAtAnySlant) {
  const btCapsuleShape fighter(0.4f, 1.0f);
  const btBoxShape tip(btVector3(0.15f, 0.3f, 0.05f));
  const btTransform tipPose = Pose({1, 1.2f, -2}, btQuaternion(btVector3(0.3f, 1, 0.2f).normalized(), 0.9f));
  // The place is given in the tip's own frame, but the turn is in world space, so Yaw keeps the
  // capsule upright in the world while the tip leans.
  const auto beside = [&](const btVector3& local, const btQuaternion& turn) { return Pose(tipPose(local), turn); };
  const btQuaternion slant(btVector3(1, 0, 1).normalized(), 0.6f);
  // The box finder has to answer slanted capsules too, unlike the other two. In the lying row the
  // capsule shares the tip's rotation and just touches: 0.45 - 0.05 half thickness - 0.4 radius =
  // 0. In the last row the capsule's centre is inside the box, so its core runs through it.
  ExpectBulletsOwnContacts(&engine::detail::FindCapsuleBoxContact,
                           {
                               {"upright beside the broad face", &fighter, beside({0, 0, 0.5f}, Yaw), &tip, tipPose, true, false},
                               {"over the top end", &fighter, beside({0.05f, 1.22f, 0}, Yaw), &tip, tipPose, true},
                               {"slanted past an edge", &fighter, beside({0.6f, 0.2f, 0.45f}, slant), &tip, tipPose, true},
                               {"slanted past a corner", &fighter, beside({-0.55f, -1.2f, 0.5f}, slant), &tip, tipPose, true},
                               {"lying along the broad face", &fighter, Pose(tipPose({0, 0, 0.45f}), tipPose.getRotation()), &tip,
                                tipPose, true, false},
                               {"through the tip: left to the search", &fighter, beside({0, 0.2f, 0}, slant), &tip, tipPose,
                                false},
                           });
}

// The game's island ground: a 24-sided lathe (top, rim band, cliff band), stretched to 12 by 10
// and lifted so that its top is at y = 2.
TEST(CapsuleContactTest, OnALatheHullsFlatTopItIsBulletsOwnAndElsewhereLeftToIt) {
  const btCapsuleShape fighter(0.4f, 1.0f);
  const int sides = 24;
  // The points are radius and height on a unit profile; the last argument then stretches it, so
  // the top's corners lie on an ellipse of 12 by 10.
  const engine::detail::LatheHullShape ground({{0.9f, -0.6f}, {1, -0.05f}, {1, 0}, {0, 0}}, sides, {12, 1, 10});
  const btTransform groundPose = Pose({1, 2, -1}, btQuaternion(btVector3(0, 1, 0), 0.4f));
  // Across the middle of the side between the first two corners, a little inside and outside.
  const float middle = 3.14159265f / sides;
  // With corners on a unit circle, the middle of a side is cos(7.5 degrees) = 0.991 from the
  // centre.
  const float apothem = std::cos(middle);
  // A reach of 1 lands exactly on the side. At 1.005 the point is 1.005 * 0.991 = 0.996 from the
  // centre before stretching: past the side, yet within the circle of the corners, so a finder
  // that tested against that circle would wrongly answer.
  const auto acrossSide = [&](float reach, float height) {
    const btVector3 local(12 * reach * apothem * std::cos(middle), height, 10 * reach * apothem * std::sin(middle));
    return Pose(groundPose(local), Yaw);
  };
  // The ground's pose turns about y alone, so local heights stay heights above the top: 0.88 is
  // 0.02 deep and 0.95 leaves a gap of 0.05.
  ExpectBulletsOwnContacts(
      &engine::detail::FindCapsuleLatheHullContact,
      {
          {"standing a little sunk into the top", &fighter, Pose(groundPose({3, 0.88f, -2}), Yaw), &ground, groundPose, true},
          {"just above the top", &fighter, Pose(groundPose({-6, 0.95f, 4})), &ground, groundPose, true},
          {"near the side of the top", &fighter, acrossSide(0.98f, 0.89f), &ground, groundPose, true},
          {"just past the side, inside the corners' circle: left to the search", &fighter, acrossSide(1.005f, 0.89f), &ground,
           groundPose, false},
          {"slanted: left to the search", &fighter, Pose(groundPose({3, 0.85f, 0}), Slant), &ground, groundPose, false},
          {"sunk to its core: left to the search", &fighter, Pose(groundPose({3, 0.3f, 0})), &ground, groundPose, false},
      });
}

}  // namespace
