// Values no level should hold, from assets, scripts or touches: each is refused or clamped with a
// line in the log, and the world goes on stepping. Box2D's own assertions would end the process.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include "engine/physics/HingeJoint2D.h"
#include "tests/physics/PhysicsTestSupport.h"

using namespace physicstest;

namespace {

const float kNaN = std::numeric_limits<float>::quiet_NaN();
const float kInf = std::numeric_limits<float>::infinity();

// Declared ahead because the two types need each other: a case's function takes a HostileValue,
// and HostileValue's base class is built on HostileCase.
class HostileValue;

struct HostileCase {
    const char* name;
    std::function<GameObject*(HostileValue&)> make;  // the ball whose fate is checked
    const char* logged;  // part of the line that says so; empty: clamped without a word
};

// The using lines make the two helpers public, since the functions in kCases are not members of
// the fixture and could not call them otherwise.
class HostileValue : public PhysicsTest, public ::testing::WithParamInterface<HostileCase> {
public:
    using PhysicsTest::Ball;
    using PhysicsTest::Object;
};

bool IsFinitePose(Rigidbody2D& body) {
    return std::isfinite(body.Position().x) && std::isfinite(body.Position().y) &&
           std::isfinite(body.Rotation()) && std::isfinite(body.Velocity().x) &&
           std::isfinite(body.Velocity().y);
}

TEST_P(HostileValue, IsRefusedWithALineAndTheWorldSteps) {
    // The capture starts before the case is made, so it holds lines written while the objects are
    // built as well as those from the 60 frames.
    LogCapture log;
    Ground();
    GameObject* ball = GetParam().make(*this);
    Frames(60);
    // An empty text means that no line is expected; such a case is judged by the pose alone.
    if (*GetParam().logged) {
        EXPECT_TRUE(log.ContainsText(GetParam().logged)) << GetParam().name;
    }
    Rigidbody2D* body = ball->GetComponent<Rigidbody2D>();
    ASSERT_NE(body, nullptr);
    EXPECT_TRUE(IsFinitePose(*body)) << GetParam().name;
    // 1e5 is the limit the messages name as 100000; the extra 1 is slack.
    EXPECT_LE(std::fabs(body->Position().x), 1e5f + 1.0f) << GetParam().name;
    EXPECT_LE(std::fabs(body->Position().y), 1e5f + 1.0f) << GetParam().name;
}

const HostileCase kCases[] = {
    {"HugeBox",
     [](HostileValue& t) {
         GameObject* wall = t.Object("Wall", {3, 2});
         // The bad value is on the wall, while the ball checked is a bystander: it must go on as
         // if nothing had happened.
         wall->AddComponent<BoxCollider2D>(BoxCollider2DDef{.size = {1e10f, 1.0f}});
         return t.Ball("Ball", {0, 2});
     },
     "BoxCollider2D on 'Wall': size or offset is not a finite number within 100000"},
    {"InfiniteRadius",
     [](HostileValue& t) {
         GameObject* o = t.Object("Ball", {0, 2});
         o->AddComponent<Rigidbody2D>();
         // The collider ends up without a shape, but the rigidbody remains, so there is still a
         // pose to check.
         o->AddComponent<CircleCollider2D>(CircleCollider2DDef{.radius = kInf});
         return o;
     },
     "no shape made"},
    {"EnormousMass",
     [](HostileValue& t) {
         // 1e38 still fits in a float, so a test for finite numbers alone would let it through.
         return t.Ball("Ball", {0, 2}, Rigidbody2DDef{.mass = 1e38f});
     },
     "mass"},
    {"NaNVelocity",
     [](HostileValue& t) {
         GameObject* o = t.Ball("Ball", {0, 2});
         // One bad component is enough for the whole velocity to be ignored, the valid 1 included.
         o->GetComponent<Rigidbody2D>()->SetVelocity({kNaN, 1.0f});
         return o;
     },
     "velocity that is not a finite number was ignored"},
    {"InfiniteImpulse",
     [](HostileValue& t) {
         GameObject* o = t.Ball("Ball", {0, 2});
         o->GetComponent<Rigidbody2D>()->AddForce({kInf, 0.0f}, ForceMode2D::Impulse);
         // The matched text speaks of a force; a NaN torque that got through would show in the
         // rotation that IsFinitePose checks.
         o->GetComponent<Rigidbody2D>()->AddTorque(kNaN);
         return o;
     },
     "force that is not a finite number was ignored"},
    {"NaNTransform",
     [](HostileValue& t) {
         GameObject* o = t.Ball("Ball", {0, 2});
         // This goes through the object's transform and not through the rigidbody, so the value is
         // met when the body follows its object.
         o->GetTransform().SetPosition(Vec2{kNaN, 0.0f});
         return o;
     },
     "is not a finite number; its body stays put"},
    {"FarAwayTransform",
     [](HostileValue& t) {
         GameObject* o = t.Ball("Ball", {0, 2});
         // Large but finite values are clamped, not refused, so no line is expected; the two
         // limits on the position are what test this case.
         o->GetComponent<Rigidbody2D>()->MovePosition({1e30f, -1e30f});
         o->GetComponent<Rigidbody2D>()->SetAngularVelocity(1e30f);
         return o;
     },
     ""},
    {"HugeDensity",
     [](HostileValue& t) {
         GameObject* o = t.Object("Ball", {0, 2});
         o->AddComponent<Rigidbody2D>(Rigidbody2DDef{.useAutoMass = true});
         o->AddComponent<CircleCollider2D>(
             CircleCollider2DDef{.collider = Collider2DDef{.density = 1e30f}});
         return o;
     },
     "density, friction or bounciness is not a number within 0..1e6"},
    {"NaNHingeAnchor",
     [](HostileValue& t) {
         GameObject* o = t.Ball("Ball", {0, 2});
         o->AddComponent<HingeJoint2D>(HingeJoint2DDef{.anchor = {kNaN, 0.0f}});
         return o;
     },
     "HingeJoint2D on 'Ball': an anchor, limit or motor value is not a finite number"},
};

// The case names become part of the test names, so each must be unique and made of letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(Values, HostileValue, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
