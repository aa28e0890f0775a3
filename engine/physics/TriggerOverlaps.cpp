/*
 * Each update rebuilds the full set of trigger pairs from the world and compares it with the set
 * kept from the previous update, turning the differences into enter and exit notices. Candidates
 * come from Box2D's bounds query around the sensor fixtures of enabled bodies, and are then tested
 * shape against shape. Pairs are keyed by collider, so several overlapping fixtures of the same
 * two colliders count as one overlap.
 */
#include "engine/physics/TriggerOverlaps.h"

#include "engine/physics/Collider2D.h"

namespace engine::physics {
namespace {
bool Overlaps(const b2Fixture& a, const b2Fixture& b) {
    for (int childA = 0; childA < a.GetShape()->GetChildCount(); ++childA) {
        for (int childB = 0; childB < b.GetShape()->GetChildCount(); ++childB) {
            if (b2TestOverlap(a.GetShape(), childA, b.GetShape(), childB,
                              a.GetBody()->GetTransform(), b.GetBody()->GetTransform())) {
                return true;
            }
        }
    }
    return false;
}

// Everything whose bounds meet one trigger fixture's bounds.
class NearbyFixtures : public b2QueryCallback {
public:
    explicit NearbyFixtures(b2Fixture& trigger) : trigger_(trigger) {}

    bool ReportFixture(b2Fixture* fixture) override {
        // The query compares bounds only, which can meet while the shapes do not, so the exact
        // test decides. Fixtures of the trigger's own body never count.
        if (fixture->GetBody() != trigger_.GetBody() && Overlaps(trigger_, *fixture)) {
            found.push_back(fixture);
        }
        // False would end the query at the first fixture.
        return true;
    }

    std::vector<b2Fixture*> found;

private:
    b2Fixture& trigger_;
};
}  // namespace

TriggerOverlaps::OverlapSet TriggerOverlaps::FindOverlaps(b2World& world) {
    OverlapSet overlaps;
    for (b2Body* body = world.GetBodyList(); body != nullptr; body = body->GetNext()) {
        // Box2D drops the broad-phase proxies of a disabled body, and GetAABB needs them.
        if (!body->IsEnabled()) {
            continue;
        }
        for (b2Fixture* fixture = body->GetFixtureList(); fixture != nullptr;
             fixture = fixture->GetNext()) {
            if (!fixture->IsSensor()) {
                continue;
            }
            NearbyFixtures nearby(*fixture);
            for (int child = 0; child < fixture->GetShape()->GetChildCount(); ++child) {
                world.QueryAABB(&nearby, fixture->GetAABB(child));
            }
            Collider2D* trigger = ColliderOf(*fixture);
            for (b2Fixture* other : nearby.found) {
                const ColliderPair pair = MakePair(trigger, ColliderOf(*other));
                // A shape with several children can report the same fixture more than once; the
                // first entry stays.
                overlaps.try_emplace(pair, Overlap{pair.first, pair.second});
            }
        }
    }
    return overlaps;
}

std::vector<ContactNotice> TriggerOverlaps::Update(b2World& world) {
    OverlapSet next = FindOverlaps(world);
    std::vector<ContactNotice> notices;
    // A pair whose side has gone since is a new pair, even if its memory was reused.
    for (const auto& [pair, overlap] : current_) {
        const auto still = next.find(pair);
        if (IsLive(overlap) && still == next.end()) {
            notices.push_back({ContactNotice::Kind::TriggerExit, overlap.a, overlap.b});
        }
    }
    for (const auto& [pair, overlap] : next) {
        const auto before = current_.find(pair);
        if (before == current_.end() || !IsLive(before->second)) {
            notices.push_back({ContactNotice::Kind::TriggerEnter, overlap.a, overlap.b});
        }
    }
    // Replaced last, since both loops compare against the previous set.
    current_ = std::move(next);
    return notices;
}

}  // namespace engine::physics
