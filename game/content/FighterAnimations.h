#pragma once
// The fighters' animation state machine and its procedural clips over the fighter rig's bones
// (Hips, Body, Head, ArmL, ArmR, LegL, LegR): idle, run, swing (raising the end-of-swing event
// as it ends), spin, death, win, end of game and stand up. Built once and shared.

#include <memory>

#include "engine/anim/AnimatorController.h"

namespace game::content {

std::shared_ptr<const engine::AnimatorController> FighterAnimatorController();

}  // namespace game::content
