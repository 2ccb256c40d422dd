/*
 * Builds nine trophies and exposes them, with their finishes, through a span over a constant
 * table. The functions share one pattern: a plinth returns its top atom, and rods, strands and
 * stacked solids grow from it and from each other. Repeated parts are spread around the vertical
 * axis by EachShare and Around. Several functions go back over atoms already placed to decorate
 * them, so the supporting chain has to be finished first.
 */
#include "Trophies.h"

namespace Examples {
namespace {

using namespace Kiln;
using enum Shape;

void Cup(Sculptor& s) {
    Atom& foot = s.Stack(s.RoundPlinth(2, 2), PrismPentagonSolid, 1.2F);
    Atom& knop = s.Stack(s.Stack(foot, PrismPentagonSolid, 0.7F), DodecahedronSolid, 1.5F);
    Atom& neck = s.Stack(knop, PrismPentagonSolid, 0.7F);
    EachShare(28, [&](float turn) {
        const auto bowl = [turn](float t) {
            // The eighth power flares only the lip: it adds about 0.002 at t = 0.5 but the full
            // 0.5 at t = 1.
            return Around(3.1F * std::sin(t * 1.5F) + 0.5F * std::pow(t, 8.0F), turn, 6.5F * (1 - std::cos(t * 1.5F)));
        };
        const std::vector<Atom*> rib = s.Strand(neck, kUp, bowl, {HexahedronSolid, 0.4F, 0.8F});
        s.Stack(*rib.back(), DodecahedronSolid, 0.6F);
        // The ribs at 0 and half a turn alone go on to grow handles. The exact comparison with 0.5
        // needs an even number of ribs.
        if (turn != 0 && turn != 0.5F) return;
        const auto handle = [turn](float t) {
            // Measured from the rib, the handle first swings outwards and up, then ends 1.6
            // further in and 3.6 lower, back towards the bowl.
            return Around(2.3F * std::sin(t * kPi) - 1.6F * t, turn, 1.1F * std::sin(2 * kPi * t) - 3.6F * t);
        };
        // Taking the last link but one leaves the lip free, and requires a rib of at least two
        // links.
        s.Strand(*rib[rib.size() - 2], Around(1, turn, 0), handle, {PrismPentagonSolid, 0.42F, 0.34F});
    });
}

void Star(Sculptor& s) {
    Atom& column = s.Rod(s.SquarePlinth(2, 2), kUp * 6.5F, {HexahedronSolid, 1.5F, 0.6F, 15});
    Atom& core = s.Stack(column, DodecahedronSolid, 2.6F);
    for (const Vector3& normal : Sculptor::Normals(core)) {
        // Skips the downward face, where the core rests on the column.
        if (normal.y < -0.9F) continue;
        Atom* tip = &core;
        // Sizes run 1.05, 0.71, 0.49, 0.33, 0.22 and 0.15, so a ray has six atoms. Reusing the
        // same normal keeps it straight.
        for (float size = 1.05F; size > 0.12F; size *= 0.68F) tip = &s.On(*tip, normal, PrismPentagonSolid, size);
    }
}

void Helix(Sculptor& s) {
    Atom& base = s.RoundPlinth(2, 2);
    EachShare(2, [&](float turn) {
        // The first term moves the rail out from the centre quickly; from about t = 0.07 the
        // second takes over and the radius widens slowly to 2.5.
        const auto spiral = [turn](float t) { return Around(std::min(t * 22, 1.5F + t), turn + t * 1.5F, 12.5F * t); };
        const std::vector<Atom*> rail = s.Strand(base, kUp, spiral, {DodecahedronSolid, 0.85F, 0.7F});
        for (std::size_t i = 3; i < rail.size(); i += 2) {
            // Negating a world position and dropping its height gives the vector to the vertical
            // axis through the origin, where the plinth is centred. The rung covers 0.8 of it.
            const Vector3 inwards = -rail[i]->TransformPoint(kForward * 0.85F) * Vector3{1, 0, 1};
            s.Rod(*rail[i], inwards * 0.8F, {HexahedronSolid, 0.28F});
        }
        s.Stack(*rail.back(), IcosahedronSolid, 1.2F);
    });
}

// Grows one bough, then three thinner ones from its tip until forks reaches 0, where a ball ends
// it. Starting at 4 gives 1 + 3 + 9 + 27 + 81 = 121 boughs and 81 balls. The direction is expected
// to have unit length, since it also scales the bough's reach.
void Bough(Sculptor& s, Atom& from, const Vector3& direction, float size, int forks) {
    const float reach = 1 + size * 1.7F;
    const auto rise = [&](float t) { return (direction + kUp * 0.25F * t) * reach * t; };
    Atom& tip = *s.Strand(from, from.Forward(), rise, {PrismPentagonSolid, size, size * 0.7F, 12}).back();
    if (forks == 0) {
        s.Stack(tip, IcosahedronSolid, 0.95F);
        return;
    }
    EachShare(3, [&](float turn) {
        const Vector3 spread =
            FromToRotation(kUp, direction) * Around(0.8F, turn + 0.17F * static_cast<float>(forks), 1);
        Bough(s, tip, Normalized(spread), size * 0.62F, forks - 1);
    });
}

void Tree(Sculptor& s) {
    Bough(s, s.RoundPlinth(2, 1), kUp, 1.25F, 4);
}

void Flame(Sculptor& s) {
    Atom& torch = s.Rod(s.SquarePlinth(1, 1), kUp * 4.0F, {PrismPentagonSolid, 0.6F, 1.2F});
    EachShare(7, [&](float turn) {
        const float height = 7 + 2.5F * Repeat(turn * 3, 1);
        const auto tongue = [=](float t) {
            // The 1.08 keeps the base of the second power positive even when sampling steps
            // slightly past t = 1; a negative base would give NaN. It also closes the tongue to a
            // radius of about 0.15.
            return Around(5.2F * std::pow(t, 0.6F) * std::pow(1.08F - t, 1.4F), turn + 0.55F * t, height * t);
        };
        s.Stack(*s.Strand(torch, kUp, tongue, {PrismTriangleSolid, 0.9F, 0.14F, 4}).back(), TetrahedronSolid, 0.2F);
    });
}

void Globe(Sculptor& s) {
    constexpr float kRadius = 3.8F;
    Atom& stand = s.Rod(s.RoundPlinth(2, 2), kUp * 2.2F, {PrismPentagonSolid, 1.2F, 0.6F});
    EachShare(10, [&](float turn) {
        const auto meridian = [turn](float t) {
            // Each meridian runs from the bottom pole to the top one at height 7.6, twisting by a
            // fifth of a turn, so all ten share both ends.
            return Around(kRadius * std::sin(t * kPi), turn + 0.2F * t, kRadius * (1 - std::cos(t * kPi)));
        };
        s.Strand(stand, kUp, meridian, {HexahedronSolid, 0.36F});
    });
    s.Stack(s.Rod(stand, kUp * 1.9F, {HexahedronSolid, 0.32F}), IcosahedronSolid, 3.4F);
}

void Spire(Sculptor& s) {
    Atom& base = s.SquarePlinth(2, 2);
    s.Stack(s.Rod(base, kUp * 12.0F, {HexahedronSolid, 2.1F, 0.16F, 12}), TetrahedronSolid, 0.4F);
    // Walks up the finished rod through first children. The rod must be built before any wedge, so
    // that child 0 of each link is the next link and not a wedge.
    for (Atom* tier = &base; tier->ChildCount() > 0;) {
        tier = &tier->Child(0);
        // The factor 1.7 roughly undoes the 0.585 scale that Sculptor applies, giving back the
        // link's size. The walk ends once that falls below 0.5.
        const float size = tier->WorldScale().x * 1.7F;
        if (size < 0.5F) return;
        for (const Vector3& side : {tier->Right(), -tier->Right(), tier->Up(), -tier->Up()}) {
            s.On(*tier, side, HexahedronWedgeSolid, size * 0.62F);
        }
    }
}

void Totem(Sculptor& s) {
    Atom* top = &s.SquarePlinth(1, 2);
    top = &s.Stack(*top, HexahedronFrame, 1.9F);
    top = &s.Stack(s.Stack(*top, HexahedronSolid, 1.9F), OctahedronSolid, 2.2F);
    Atom& crown = s.Stack(s.Stack(*top, IcosahedronFrame, 1.8F), DodecahedronSolid, 2.4F);
    for (const Vector3& normal : Sculptor::Normals(crown)) {
        // The face resting on the atom below is left out; the others each get a frame with a solid
        // on it.
        if (normal.y > -0.9F) s.Stack(s.On(crown, normal, DodecahedronFrame, 1.1F), DodecahedronSolid, 0.5F);
    }
}

void Crown(Sculptor& s) {
    constexpr int kPoints = 10;
    Atom& cushion = s.RoundPlinth(3, 2);
    EachShare(kPoints, [&](float turn) {
        const auto arch = [turn](float t) {
            // The radius is zero at both ends, so the arches start together on the cushion and
            // meet again above its centre at 6.2. The growing factor moves the widest part above
            // the middle.
            return Around(4.1F * std::sin(t * kPi) * (0.75F + 0.45F * t), turn,
                          6.2F * t * t * (3 - 2 * t) + 2 * t * t * t * (1 - t));
        };
        const std::vector<Atom*> band = s.Strand(cushion, kUp, arch, {HexahedronSolid, 0.7F, 0.45F});
        // Adding 2 to i avoids subtracting from an unsigned size, which would wrap round for a
        // very short band. Jewels face away from a point 5 above the origin.
        for (std::size_t i = 5; i + 2 < band.size(); i += 2)
            s.On(*band[i], band[i]->Position() - kUp * 5.0F, IcosahedronSolid, 0.42F);
        // All arches end at the same place, so just the first carries the ornament. Sprout points
        // it upwards whatever way the last link faces.
        if (turn == 0) s.Stack(s.Sprout(*band.back(), kUp, DodecahedronSolid, 1.5F), OctahedronSolid, 1.3F);
    });
}

constexpr Trophy kTrophies[] = {
    {"cup", Finish::Gold, Cup},       {"helix", Finish::Silver, Helix},    {"tree", Finish::Bronze, Tree},
    {"star", Finish::Gold, Star},     {"globe", Finish::Steel, Globe},     {"flame", Finish::Bronze, Flame},
    {"spire", Finish::Silver, Spire}, {"totem", Finish::Porcelain, Totem}, {"crown", Finish::Gold, Crown},
};

}  // namespace

std::span<const Trophy> GalleryTrophies() {
    return kTrophies;
}

}  // namespace Examples
