#include "engine/physics/CharacterController2D.h"

// Sections: the capsule, the obstacles around it, Move, triggers.

#include <box2d/b2_distance.h>
#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <utility>

#include "engine/log/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/detail/Box2DMath.h"
#include "engine/physics/detail/ColliderRecord.h"
#include "engine/physics/detail/Internals.h"
#include "engine/physics/detail/PhysicsLimits.h"
#include "engine/physics/detail/WorldImpl.h"
#include "engine/scene/GameObject.h"

namespace engine {
namespace {

constexpr float kMinMove = 1e-5f;      // m; shorter rests of a slide are rounding
constexpr float kCoreContact = 1e-4f;  // m; cores this close have no direction between them
// A grazing hit backs off at most skin / this, so a slide along a wall keeps its speed.
constexpr float kMinApproach = 0.2f;
// A move whose direction leans into a touched surface by less than this (cosine) runs along it;
// what a slide leaves after dropping the part into a surface is not quite parallel to it.
constexpr float kAlongSurface = 1e-3f;

// --- the capsule

// The capsule's core segment (or point) in world space, and its radius.
struct Capsule {
    b2Vec2 ends[2];
    int count = 2;
    float radius = 0.25f;

    Capsule(b2Vec2 centre, Vec2 size) {
        radius = std::max(0.01f, 0.5f * size.x);
        const float half = std::max(0.0f, 0.5f * size.y - radius);
        ends[0] = centre + b2Vec2(0.0f, -half);
        ends[1] = centre + b2Vec2(0.0f, half);
        count = half > 0.0f ? 2 : 1;
    }
    b2DistanceProxy Proxy() const {
        b2DistanceProxy proxy;
        proxy.Set(ends, count, radius);
        return proxy;
    }
    b2AABB Bounds(b2Vec2 motion, float margin) const {
        b2AABB box;
        box.lowerBound = b2Min(ends[0], ends[count - 1]);
        box.upperBound = b2Max(ends[0], ends[count - 1]);
        const b2Vec2 moved0 = box.lowerBound + motion;
        const b2Vec2 moved1 = box.upperBound + motion;
        box.lowerBound = b2Min(box.lowerBound, moved0);
        box.upperBound = b2Max(box.upperBound, moved1);
        const b2Vec2 reach(radius + margin, radius + margin);
        box.lowerBound -= reach;
        box.upperBound += reach;
        return box;
    }
};

b2Transform Identity() {
    b2Transform xf;
    xf.SetIdentity();
    return xf;
}

// --- the obstacles around it

struct Piece {
    b2Fixture* fixture;
    int child;
};

// Fixtures whose pieces' boxes meet `box`: solid ones (for moves) or triggers, minus the
// controller's own object tree and pairs the layer rules keep apart.
class Gather final : public b2QueryCallback {
public:
    Gather(const detail::WorldImpl& world, const GameObject& self, b2AABB box, bool wantTriggers)
        : world(world), self(self), box(box), wantTriggers(wantTriggers) {}
    std::vector<Piece> pieces;

    bool ReportFixture(b2Fixture* fixture) override {
        if (fixture->IsSensor() != wantTriggers) return true;
        const auto* record =
            reinterpret_cast<const detail::ColliderRecord*>(fixture->GetUserData().pointer);
        if (!record || !record->owner) return true;
        const GameObject& other = record->owner->GetGameObject();
        if (&other == &self || other.IsDescendantOf(&self)) return true;
        if (world.IsLayerIgnored(self.Layer(), other.Layer())) return true;
        for (int child = 0; child < fixture->GetShape()->GetChildCount(); ++child)
            if (b2TestOverlap(fixture->GetAABB(child), box)) pieces.push_back({fixture, child});
        return true;
    }

private:
    const detail::WorldImpl& world;
    const GameObject& self;
    b2AABB box;
    bool wantTriggers;
};

std::vector<Piece> PiecesNear(detail::WorldImpl& world, const GameObject& self, b2AABB box,
                              bool wantTriggers) {
    Gather gather(world, self, box, wantTriggers);
    world.Box2D().QueryAABB(&gather, box);
    return std::move(gather.pieces);
}

// How the capsule at rest relates to one piece: the gap between their surfaces and the normal
// from the piece towards the capsule (none when the piece swallows the capsule's core).
struct Separation {
    float gap = 0.0f;
    std::optional<b2Vec2> normal;
};

// Sets a distance or shape-cast query up with the piece as A and the capsule (world space) as B.
// Filled in place: a chain piece's proxy points into its own buffer, which a copy would leave.
template <class Input>
void SetUp(Input& input, const Piece& piece, const b2DistanceProxy& capsule) {
    input.proxyA.Set(piece.fixture->GetShape(), piece.child);
    input.proxyB = capsule;
    input.transformA = piece.fixture->GetBody()->GetTransform();
    input.transformB = Identity();
}

Separation Separate(const Piece& piece, const b2DistanceProxy& capsule) {
    b2DistanceInput input;
    SetUp(input, piece, capsule);
    input.useRadii = false;
    b2SimplexCache cache;
    cache.count = 0;
    b2DistanceOutput output;
    b2Distance(&output, &cache, &input);
    Separation s;
    s.gap = output.distance - input.proxyA.m_radius - capsule.m_radius;
    if (output.distance > kCoreContact)
        s.normal = (1.0f / output.distance) * (output.pointB - output.pointA);
    return s;
}

struct Hit {
    float fraction = 1.0f;
    b2Vec2 normal{0.0f, 1.0f};  // from the surface towards the capsule
};

// The first solid piece the capsule meets along `motion`, if any.
std::optional<Hit> Cast(const std::vector<Piece>& pieces, const Capsule& at, b2Vec2 motion,
                        float skin) {
    const b2DistanceProxy capsule = at.Proxy();
    std::optional<Hit> first;
    auto offer = [&first](float fraction, b2Vec2 normal) {
        if (!first || fraction < first->fraction) first = Hit{fraction, normal};
    };
    for (const Piece& piece : pieces) {
        const Separation s = Separate(piece, capsule);
        if (!s.normal) continue;
        // Already within the skin: only a move into the surface is stopped.
        if (s.gap < skin) {
            if (b2Dot(motion, *s.normal) < -kAlongSurface * motion.Length()) offer(0.0f, *s.normal);
            continue;
        }
        b2ShapeCastInput input;
        SetUp(input, piece, capsule);
        input.translationB = motion;
        b2ShapeCastOutput output;
        if (!b2ShapeCast(&output, &input)) continue;
        b2Vec2 normal = output.normal;
        if (b2Dot(normal, motion) > 0.0f) normal = -normal;
        offer(output.lambda, normal);
    }
    return first;
}

uint8_t Classify(b2Vec2 normal, float slopeLimit) {
    const float level = std::cos(slopeLimit * kDegToRad);
    if (normal.y >= level) return kCollidedBelow;
    if (normal.y <= -level) return kCollidedAbove;
    return kCollidedSides;
}

}  // namespace

CharacterController2D::CharacterController2D(CharacterController2DDef d) : def(d) {
    Sanitise();
}

CharacterController2D::~CharacterController2D() = default;

void CharacterController2D::Sanitise() {
    const CharacterController2DDef fallback;
    auto refuse = [](const char* what) {
        LogWarning(std::string("CharacterController2D: ") + what +
                   " is not a sound value; using the default");
    };
    if (!detail::IsFinite(def.size) || def.size.x <= 0.0f || def.size.y <= 0.0f ||
        def.size.x > detail::kMaxCoordinate || def.size.y > detail::kMaxCoordinate) {
        refuse("size");
        def.size = fallback.size;
    }
    if (!detail::IsFinite(def.center)) {
        refuse("center");
        def.center = fallback.center;
    }
    if (!std::isfinite(def.skinWidth) || def.skinWidth < 0.0f || def.skinWidth > def.size.x) {
        refuse("skinWidth");
        def.skinWidth = fallback.skinWidth;
    }
    if (!std::isfinite(def.slopeLimit) || def.slopeLimit < 0.0f || def.slopeLimit > 90.0f) {
        refuse("slopeLimit");
        def.slopeLimit = fallback.slopeLimit;
    }
}

void CharacterController2D::SetSize(Vec2 size) {
    def.size = size;
    Sanitise();
}

void CharacterController2D::SetCenter(Vec2 center) {
    def.center = center;
    Sanitise();
}

void CharacterController2D::Awake() {
    Sanitise();
}

void CharacterController2D::OnEnable() {
    if (registeredIn) return;
    registeredIn = &detail::WorldOf(*this);
    registeredIn->AddCharacter(*this);
}

void CharacterController2D::OnDisable() {
    if (registeredIn) registeredIn->RemoveCharacter(*this);
    registeredIn = nullptr;
    triggers.clear();
    lastFlags = kCollidedNone;
}

// --- Move

uint8_t CharacterController2D::Move(Vec2 motion) {
    lastFlags = kCollidedNone;
    if (!IsActiveAndEnabled()) return lastFlags;
    std::optional<b2Vec2> wanted = detail::Bounded(motion, detail::kMaxCoordinate);
    if (!wanted) {
        LogWarning("CharacterController2D on '" + GetGameObject().Path() +
                   "': a move that is not a finite number was ignored");
        return lastFlags;
    }
    detail::WorldImpl& world = detail::WorldOf(*this);
    Transform& transform = GetTransform();
    const b2Vec2 start = detail::ToB2(transform.Position().xy() + def.center);
    const float skin = def.skinWidth;
    const std::vector<Piece> pieces = PiecesNear(
        world, GetGameObject(), Capsule(start, def.size).Bounds(*wanted, skin * 2), false);

    b2Vec2 position = start;
    // Out of whatever the capsule sinks into, so the casts start from free space.
    for (const Piece& piece : pieces) {
        const Separation s = Separate(piece, Capsule(position, def.size).Proxy());
        if (s.normal && s.gap < 0.0f) position += (skin - s.gap) * *s.normal;
    }
    b2Vec2 rest = *wanted;
    for (int slide = 0; slide < kMaxSlides; ++slide) {
        const float length = rest.Length();
        if (length < kMinMove) break;
        const std::optional<Hit> hit = Cast(pieces, Capsule(position, def.size), rest, skin);
        if (!hit) {
            position += rest;
            break;
        }
        lastFlags |= Classify(hit->normal, def.slopeLimit);
        const b2Vec2 direction = (1.0f / length) * rest;
        const float approach = std::max(kMinApproach, -b2Dot(direction, hit->normal));
        const float travel = std::max(0.0f, hit->fraction * length - skin / approach);
        position += travel * direction;
        rest -= travel * direction;
        rest -= b2Dot(rest, hit->normal) * hit->normal;
    }
    transform.SetPosition(detail::FromB2(position) - def.center);
    return lastFlags;
}

// --- triggers

void CharacterController2D::TrackTriggers() {
    if (!IsActiveAndEnabled()) return;
    detail::WorldImpl& world = detail::WorldOf(*this);
    const Capsule capsule(detail::ToB2(GetTransform().Position().xy() + def.center), def.size);
    const b2DistanceProxy proxy = capsule.Proxy();
    std::vector<Ref<Collider2D>> now;
    for (const Piece& piece : PiecesNear(world, GetGameObject(), capsule.Bounds({0, 0}, 0), true)) {
        if (Separate(piece, proxy).gap >= 0.0f) continue;
        auto* record =
            reinterpret_cast<detail::ColliderRecord*>(piece.fixture->GetUserData().pointer);
        Collider2D* collider = record->owner;
        if (std::find(now.begin(), now.end(), collider) == now.end()) now.emplace_back(collider);
    }
    auto contains = [](const std::vector<Ref<Collider2D>>& list, const Ref<Collider2D>& c) {
        return std::find(list.begin(), list.end(), c) != list.end();
    };
    const std::vector<Ref<Collider2D>> before = std::exchange(triggers, now);
    // The hooks may switch anything off, this controller included; each looks again.
    auto send = [this](Collider2D& other, bool isEnter) {
        for (Component* c : GetGameObject().Components()) {
            if (!c->IsActiveAndEnabled()) continue;
            if (isEnter) {
                c->OnTriggerEnter2D(other);
            } else {
                c->OnTriggerExit2D(other);
            }
        }
    };
    for (const Ref<Collider2D>& gone : before)
        if (Collider2D* other = gone.Get(); other && !contains(now, gone)) send(*other, false);
    for (const Ref<Collider2D>& came : now)
        if (Collider2D* other = came.Get(); other && !contains(before, came)) send(*other, true);
}

}  // namespace engine
