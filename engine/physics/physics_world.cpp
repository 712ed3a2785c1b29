/*
 * Runs ray, sweep and overlap queries on a Bullet collision world and turns overlaps into enter,
 * stay and exit events. Queries build a Filter, hand it to a Bullet callback that collects hits,
 * and convert the results back to colliders through the object's user pointer. StepContacts
 * compares the pairs touching now with those of the last step, testing again only colliders marked
 * dirty. The world does not own its colliders: it lists them by pointer, and Forget must run
 * before one dies.
 */
#include "engine/physics/physics_world.h"

#include "engine/physics/collider.h"
#include "engine/physics/collider_body.h"

#include <btBulletCollisionCommon.h>

#include <set>

namespace engine {

namespace {

btVector3 ToBullet(Vector3 v) {
    return {v.x, v.y, v.z};
}
Vector3 FromBullet(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}

// The collider's constructor stores itself as the user pointer; an overlap probe has none and
// gives nullptr.
Collider* ColliderOf(const btCollisionObject* object) {
    return object != nullptr ? static_cast<Collider*>(object->getUserPointer()) : nullptr;
}

// What a query accepts: enabled colliders on the mask's layers, triggers as asked.
struct Filter {
    int layerMask;
    bool triggers;
    const Collider* except = nullptr;
    /// Only colliders whose contacts are tracked: triggers and those that ask for contacts.
    bool onlyTracked = false;

    // Bullet asks this for each candidate before the exact test, so a refusal here also saves that
    // cost. Layer 4, for example, passes when the mask has bit 16.
    bool Accepts(const btBroadphaseProxy* proxy) const {
        const Collider* collider = ColliderOf(static_cast<const btCollisionObject*>(proxy->m_clientObject));
        return collider != nullptr && collider != except && collider->Enabled() &&
               (layerMask & (1 << collider->Layer())) != 0 && (triggers || !collider->IsTrigger()) &&
               (!onlyTracked || collider->IsTrigger() || collider->reportContacts);
    }
};

struct NearestRay : btCollisionWorld::ClosestRayResultCallback {
    Filter filter;
    NearestRay(const btVector3& from, const btVector3& to, Filter f) : ClosestRayResultCallback(from, to), filter(f) {}
    // Replaces Bullet's own group and mask test, so the filter alone decides.
    bool needsCollision(btBroadphaseProxy* proxy) const override { return filter.Accepts(proxy); }
};

// Every object along the ray, each at its nearest point.
struct EveryRay : btCollisionWorld::RayResultCallback {
    Filter filter;
    btVector3 from, to;
    std::vector<RaycastHit> hits;
    float length;
    EveryRay(const btVector3& a, const btVector3& b, Filter f, float len) : filter(f), from(a), to(b), length(len) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override { return filter.Accepts(proxy); }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override {
        Collider* collider = ColliderOf(result.m_collisionObject);
        const btVector3 normal =
            normalInWorldSpace ? result.m_hitNormalLocal
                               : result.m_collisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal;
        const float fraction = result.m_hitFraction;
        RaycastHit hit{collider, FromBullet(from.lerp(to, fraction)), FromBullet(normal.normalized()),
                       fraction * length};
        // One object can report several hits, as a terrain does for each triangle the ray crosses,
        // so only the nearest is kept for each collider.
        auto it = std::find_if(hits.begin(), hits.end(), [&](const RaycastHit& h) { return h.collider == collider; });
        if (it == hits.end()) {
            hits.push_back(hit);
        } else if (hit.distance < it->distance) {
            *it = hit;
        }
        // Nothing here lowers this fraction, so Bullet does not shorten the ray and farther
        // objects are still reported.
        return m_closestHitFraction; // keep looking past this hit
    }
};

// Every object a convex shape touches on its way, each at its first touch.
struct EverySweep : btCollisionWorld::ConvexResultCallback {
    Filter filter;
    std::vector<RaycastHit> hits;
    float length;
    EverySweep(Filter f, float len) : filter(f), length(len) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override { return filter.Accepts(proxy); }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorldSpace) override {
        Collider* collider = ColliderOf(result.m_hitCollisionObject);
        const btVector3 normal =
            normalInWorldSpace ? result.m_hitNormalLocal
                               : result.m_hitCollisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal;
        RaycastHit hit{collider, FromBullet(result.m_hitPointLocal), FromBullet(normal.normalized()),
                       result.m_hitFraction * length};
        // Keeps one hit for each collider, the earliest on the way, since a mesh can report many
        // triangles.
        auto it = std::find_if(hits.begin(), hits.end(), [&](const RaycastHit& h) { return h.collider == collider; });
        if (it == hits.end()) {
            hits.push_back(hit);
        } else if (hit.distance < it->distance) {
            *it = hit;
        }
        return m_closestHitFraction;
    }
};

struct EveryContact : btCollisionWorld::ContactResultCallback {
    Filter filter;
    std::set<Collider*> found;
    explicit EveryContact(Filter f) : filter(f) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override { return filter.Accepts(proxy); }
    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* a, int, int,
                             const btCollisionObjectWrapper* b, int, int) override {
        // Touching is enough; a small separation reported inside the margin is not.
        if (point.getDistance() <= 0.0f) {
            // Both sides are stored, so it does not matter which of the two is the object asked
            // about; Touching takes that one out afterwards.
            found.insert(ColliderOf(a->getCollisionObject()));
            found.insert(ColliderOf(b->getCollisionObject()));
        }
        return 0.0f;
    }
};

void SortByDistance(std::vector<RaycastHit>& hits) {
    std::sort(hits.begin(), hits.end(),
              [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
}

using Pair = std::pair<Collider*, Collider*>;
// Gives two colliders one key whichever of them found the other, so a pair is never counted twice.
Pair Ordered(Collider* a, Collider* b) {
    return a < b ? Pair{a, b} : Pair{b, a};
}

} // namespace

// The order of the members matters: the collision world uses the three above it, so it must be
// built after them and destroyed before them.
struct PhysicsWorld::State {
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btCollisionWorld world{&dispatcher, &broadphase, &configuration};
    std::set<Pair> contacts;

    bool Triggers(QueryTriggerInteraction interaction, bool global) const {
        return interaction == QueryTriggerInteraction::UseGlobal ? global
                                                                 : interaction == QueryTriggerInteraction::Collide;
    }

    std::vector<RaycastHit> Sweep(const btConvexShape& shape, const btTransform& from, const btTransform& to,
                                  Filter filter) const {
        // Hit distances are fractions of the path of the shape's origin. A shape that only turns
        // has a length of 0, so its hits all have distance 0.
        EverySweep callback(filter, (to.getOrigin() - from.getOrigin()).length());
        world.convexSweepTest(&shape, from, to, callback);
        return std::move(callback.hits);
    }

    std::set<Collider*> Touching(btCollisionObject& object, Filter filter) {
        EveryContact callback(filter);
        world.contactTest(&object, callback);
        // Removes the object's own entry; for a probe without a collider that entry is nullptr.
        callback.found.erase(ColliderOf(&object));
        return std::move(callback.found);
    }
};

PhysicsWorld::PhysicsWorld() : _state(std::make_unique<State>()) {}

// The colliders own their Bullet objects, so these are taken out of the world before it is
// destroyed.
PhysicsWorld::~PhysicsWorld() {
    for (Collider* collider : _colliders) {
        Detach(*collider);
    }
}

PhysicsWorld& PhysicsWorld::Main() {
    static PhysicsWorld world;
    return world;
}

// Listing and being in the Bullet world are separate: a disabled collider is listed but not added,
// so queries miss it while the contact step still keeps its previous pose up to date. Calling this
// twice changes nothing.
void PhysicsWorld::Attach(Collider& collider) {
    Collider::Body& body = collider.GetBody();
    if (std::find(_colliders.begin(), _colliders.end(), &collider) == _colliders.end()) {
        _colliders.push_back(&collider);
    }
    if (!body.inWorld && collider.Enabled()) {
        _state->world.addCollisionObject(body.object.get());
        body.inWorld = true;
    }
}

// Leaves the collider on the list, so it can be attached again after a rebuild or when it is
// enabled.
void PhysicsWorld::Detach(Collider& collider) {
    Collider::Body& body = collider.GetBody();
    if (body.inWorld) {
        _state->world.removeCollisionObject(body.object.get());
        body.inWorld = false;
    }
}

void PhysicsWorld::Forget(Collider& collider) {
    Detach(collider);
    std::erase(_colliders, &collider);
    // The pairs hold plain pointers, so they must go with the collider. No exit event follows for
    // them.
    std::erase_if(_state->contacts,
                  [&](const Pair& pair) { return pair.first == &collider || pair.second == &collider; });
}

void PhysicsWorld::Moved(Collider& collider) {
    Collider::Body& body = collider.GetBody();
    // Refreshes the bounds that Bullet uses to find candidates; left at the old pose, they would
    // make queries miss the collider. One outside the world gets its bounds when it is added.
    if (body.inWorld) {
        _state->world.updateSingleAabb(body.object.get());
    }
}

bool PhysicsWorld::Raycast(Vector3 origin, Vector3 direction, RaycastHit* hit, float maxDistance, int layerMask,
                           QueryTriggerInteraction triggers) const {
    const Vector3 unit = direction.Normalized();
    // Refuses a direction without length, and a distance that is zero, negative or NaN.
    if (unit == Vector3{} || !(maxDistance > 0.0f)) {
        return false;
    }
    // The cap gives an endless ray a finite end point, which Bullet needs.
    const float length = std::min(maxDistance, kLongestRay);
    const btVector3 from = ToBullet(origin);
    const btVector3 to = ToBullet(origin + unit * length);
    // UseGlobal falls back on the world's queriesHitTriggers; the other settings override it.
    NearestRay callback(from, to, {layerMask, _state->Triggers(triggers, queriesHitTriggers)});
    _state->world.rayTest(from, to, callback);
    if (!callback.hasHit()) {
        return false;
    }
    // The distance is the hit fraction times the ray's length: 0.25 of a ray of 200 is 50.
    if (hit != nullptr) {
        *hit = {ColliderOf(callback.m_collisionObject), FromBullet(callback.m_hitPointWorld),
                FromBullet(callback.m_hitNormalWorld.normalized()), callback.m_closestHitFraction * length};
    }
    return true;
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(Vector3 origin, Vector3 direction, float maxDistance, int layerMask,
                                                 QueryTriggerInteraction triggers) const {
    const Vector3 unit = direction.Normalized();
    if (unit == Vector3{} || !(maxDistance > 0.0f)) {
        return {};
    }
    const float length = std::min(maxDistance, kLongestRay);
    const btVector3 from = ToBullet(origin);
    const btVector3 to = ToBullet(origin + unit * length);
    EveryRay callback(from, to, {layerMask, _state->Triggers(triggers, queriesHitTriggers)}, length);
    _state->world.rayTest(from, to, callback);
    // Bullet reports hits in no useful order, so they are sorted nearest first.
    SortByDistance(callback.hits);
    return std::move(callback.hits);
}

bool PhysicsWorld::Linecast(Vector3 start, Vector3 end, RaycastHit* hit, int layerMask,
                            QueryTriggerInteraction triggers) const {
    const float length = Vector3::Distance(start, end);
    // The direction need not be a unit vector, since Raycast normalizes it. Equal end points count
    // as no hit.
    return length > 0.0f && Raycast(start, end - start, hit, length, layerMask, triggers);
}

std::vector<RaycastHit> PhysicsWorld::SphereCastAll(Vector3 origin, float radius, Vector3 direction, float maxDistance,
                                                    int layerMask, QueryTriggerInteraction triggers) const {
    const Vector3 unit = direction.Normalized();
    if (unit == Vector3{} || !(maxDistance > 0.0f) || !(radius > 0.0f)) {
        return {};
    }
    const float length = std::min(maxDistance, kLongestRay);
    const btSphereShape sphere(radius);
    const btTransform from(btQuaternion::getIdentity(), ToBullet(origin));
    const btTransform to(btQuaternion::getIdentity(), ToBullet(origin + unit * length));
    // Distances tell how far the sphere's centre has travelled at first touch, not how far away
    // the hit point is.
    std::vector<RaycastHit> hits =
        _state->Sweep(sphere, from, to, {layerMask, _state->Triggers(triggers, queriesHitTriggers)});
    SortByDistance(hits);
    return hits;
}

bool PhysicsWorld::SphereCast(Vector3 origin, float radius, Vector3 direction, RaycastHit* hit, float maxDistance,
                              int layerMask, QueryTriggerInteraction triggers) const {
    // Gathers and sorts all hits to return the first, so it costs as much as SphereCastAll.
    const std::vector<RaycastHit> hits = SphereCastAll(origin, radius, direction, maxDistance, layerMask, triggers);
    if (hits.empty()) {
        return false;
    }
    if (hit != nullptr) {
        *hit = hits.front();
    }
    return true;
}

std::vector<Collider*> PhysicsWorld::OverlapSphere(Vector3 center, float radius, int layerMask,
                                                   QueryTriggerInteraction triggers) const {
    btSphereShape sphere(radius);
    // The probe lives only for this call and is never added to the world, so other queries cannot
    // find it. The result is ordered by pointer, not by distance.
    btCollisionObject probe;
    probe.setCollisionShape(&sphere);
    probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBullet(center)));
    const std::set<Collider*> found =
        _state->Touching(probe, {layerMask, _state->Triggers(triggers, queriesHitTriggers)});
    return {found.begin(), found.end()};
}

// Works in three passes: find the pairs that touch now, compare them with the last step's for
// events, then store the poses as the start of the next sweep. Call it once per step after the
// colliders are placed, because each call uses up their movement.
std::vector<ContactEvent> PhysicsWorld::StepContacts() {
    const auto tracked = [](const Collider& a, const Collider& b) {
        return (a.IsTrigger() || b.IsTrigger() || a.reportContacts || b.reportContacts) &&
               !Layers::GetIgnoreLayerCollision(a.Layer(), b.Layer());
    };
    const auto live = [](const Collider& c) { return c.Enabled(); };

    // Pairs between colliders that did not move stand as they were.
    std::set<Pair> now;
    for (const Pair& pair : _state->contacts) {
        // A pair with a dirty side is left out here and must be found again below, or it counts as
        // ended.
        if (live(*pair.first) && live(*pair.second) && !pair.first->GetBody().dirty && !pair.second->GetBody().dirty) {
            now.insert(pair);
        }
    }
    for (Collider* collider : _colliders) {
        Collider::Body& body = collider->GetBody();
        if (!body.dirty || !live(*collider)) {
            continue;
        }
        // A solid collider that asks for no contacts forms tracked pairs only with triggers and
        // colliders that do ask: the rest (a plane against the terrain) need no narrow phase.
        const bool tracksAll = collider->IsTrigger() || collider->reportContacts;
        // Triggers are accepted whatever queriesHitTriggers says, as that setting is for queries
        // only. The collider itself is excluded.
        const Filter filter{Layers::CollisionMask(collider->Layer()), true, collider, !tracksAll};
        // Tests the pose it has now; the sweep below adds what it met on the way.
        std::set<Collider*> touched = _state->Touching(*body.object, filter);
        const btTransform& to = body.object->getWorldTransform();
        const btTransform from(btQuaternion(body.previousRotation.x, body.previousRotation.y, body.previousRotation.z,
                                            body.previousRotation.w),
                               ToBullet(body.previousPosition));
        // After a jump the previous pose is not a place it came from, and a sweep would report
        // everything in between.
        const bool moved =
            !body.jumped && (from.getOrigin() != to.getOrigin() || from.getRotation() != to.getRotation());
        // The cast to btConvexShape holds only for convex kinds; a terrain uses a mesh shape. A
        // sphere going from x = 0 to x = 10 in one step is thus found by a small trigger at x = 5.
        if (moved && collider->Shape().IsConvex()) {
            for (const RaycastHit& hit :
                 _state->Sweep(static_cast<const btConvexShape&>(*body.shape), from, to, filter)) {
                touched.insert(hit.collider);
            }
        }
        for (Collider* other : touched) {
            // Checked again for the pair, since the filter looked at the other collider alone.
            if (other != nullptr && tracked(*collider, *other)) {
                now.insert(Ordered(collider, other));
            }
        }
    }

    std::vector<ContactEvent> events;
    const auto isTrigger = [](const Pair& pair) { return pair.first->IsTrigger() || pair.second->IsTrigger(); };
    // Exits are reported before enters and stays. A pair with a disabled side drops out without an
    // exit.
    for (const Pair& pair : _state->contacts) {
        if (!now.contains(pair) && live(*pair.first) && live(*pair.second)) {
            events.push_back({ContactEvent::Kind::Exit, pair.first, pair.second, isTrigger(pair)});
        }
    }
    for (const Pair& pair : now) {
        const auto kind = _state->contacts.contains(pair) ? ContactEvent::Kind::Stay : ContactEvent::Kind::Enter;
        events.push_back({kind, pair.first, pair.second, isTrigger(pair)});
    }
    // Replaced only now, because the events above compare against the old set.
    _state->contacts = std::move(now);

    // Runs over disabled colliders too, so their stored poses do not go stale.
    for (Collider* collider : _colliders) {
        Collider::Body& body = collider->GetBody();
        const btTransform& transform = body.object->getWorldTransform();
        const btQuaternion rotation = transform.getRotation();
        // Read from the Bullet object rather than the collider, so it includes the shape's centre
        // offset and matches the start of the next sweep.
        const Vector3 position = FromBullet(transform.getOrigin());
        // This is a rotation and hides the set of pairs of the same name.
        const Quaternion now{rotation.x(), rotation.y(), rotation.z(), rotation.w()};
        // One that moved is tested once more where it came to rest, so that a contact found by
        // its sweep ends; one at rest is left out until something changes.
        body.dirty = position != body.previousPosition || now != body.previousRotation;
        body.previousPosition = position;
        body.previousRotation = now;
        body.jumped = false;
    }
    return events;
}

} // namespace engine
