// What scripts do with physics: impulses, velocities, physics moves, joints and collider queries.
//
// In a scene file an object gets physics from three parts:
//   "collider": {"shape": "box", "size": [1, 1], "offset": [0, 0]}       (the default shape)
//               {"shape": "polygon", "points": [[0, 0], [1, 0], [0, 1]]}
//               {"shape": "circle", "radius": 0.3}
//               and "enabled", "trigger", "friction", "bounciness", "layer": "Candy",
//               "collidesWith": ["Default", "Bucket"]
//   "body":     {"type": "dynamic" | "kinematic" | "static", "gravityScale", "mass",
//                "linearDamping", "angularDamping", "fixedRotation", "simulated"}
//   "joint":    {"type": "revolute", "connected": "Stand", "anchor": [0.7, 0], "limits": [0, 60],
//                "motor": {"speed": 90, "maxTorque": 20}, "spring": {"frequency": 2, "dampingRatio": 1,
//                "angle": 0}}
//               {"type": "prismatic", "axis": [0, 1], "limits": [-1, 1], "motor": {"speed": 1, "maxForce": 50}}
//               {"type": "distance", "connected": "Post", "connectedAnchor": [0, 0], "length": 2,
//                "spring": {"frequency": 3, "dampingRatio": 0.3}}
//               "connected" left out ties the joint to the world; "collideConnected" lets the two bodies
//               touch. The parts' meaning is in scene/components.h.
// Bodies, joints and changes to these parts (made by code at any time, callbacks included) take
// effect on the next physics step. Scripts hear of contacts through Script::onCollisionEnter/Exit
// and onTriggerEnter/Exit, filtered by Script::contactTags.
#pragma once
#include <vector>

#include "platform/core/math.h"

namespace td {

class Object;
class Scene;

namespace physics {

// Upward kicks and the like, in world units. An object without a body logs a line and stays put.
void addImpulse(Object& object, Vec2 impulse);
void setVelocity(Object& object, Vec2 velocity);
Vec2 velocity(const Object& object);  // zero without a body
// A physics move to a world point, making contacts on the way. A kinematic body gets there within
// the next step; a dynamic one is pulled there by its origin (a finger's drag: call it every step
// while held) and still obeys its joints. Without a body the object is simply placed there.
void movePosition(Object& object, Vec2 target);

// The angle of the object's revolute joint in degrees, counted from the pose it was made in; 0
// (and a log line) without one.
float jointAngle(const Object& object);
// Turns the motor of the object's revolute (degrees per second, torque) or prismatic joint
// (units per second, force) on with these values; the next step uses them.
void setMotor(Object& object, float speed, float maxTorque);

// The collider under a world point: enabled colliders of active objects only, the one nearest
// the viewer (lowest z) first, then the first in tree order. Works with or without bodies.
Object* overlapPoint(Scene& scene, Vec2 point);
// True when both enabled colliders overlap: boxes and polygons by their world bounds, circles by
// their round outline.
bool overlaps(const Object& a, const Object& b);
// The objects whose colliders touch this one's after the last physics step (solid contacts and
// triggers alike): what is still inside a trigger, what a body rests on.
std::vector<Object*> touching(const Object& object);

}  // namespace physics
}  // namespace td
