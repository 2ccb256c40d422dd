/*
 * Builds six trophies from solids and lists them, with their finishes, in a table handed out as a
 * span. Each function lays a plinth, grows rods and strands from its top atom and attaches further
 * solids to the atoms those calls return, so a support must be placed before what it carries.
 * Curves are functions of t from 0 to 1; Strand moves them so that t = 0 lies on the parent's
 * face, which makes their coordinates relative to that point.
 */
#include "Trophies.h"

namespace Examples {
namespace {

using namespace Kiln;
using enum Shape;

void Knot(Sculptor& s) {
    Atom& stand = s.Rod(s.RoundPlinth(2, 2), kUp * 1.6F, {PrismPentagonSolid, 1.1F, 0.7F});
    const auto trefoil = [](float t) {
        // The kPi offset starts the closed loop at its lowest point, (0, -4.35, 0) after scaling.
        // Strand puts that point on the stand, so the whole knot rises above it.
        const float a = 2 * kPi * t + kPi;
        return 1.45F *
               Vector3{std::sin(a) + 2 * std::sin(2 * a), std::cos(a) - 2 * std::cos(2 * a), -1.2F * std::sin(3 * a)};
    };
    s.Strand(stand, kUp, trefoil, {DodecahedronSolid, 0.95F});
}

void Wings(Sculptor& s) {
    Atom& body = s.Rod(s.SquarePlinth(2, 2), kUp * 3.0F, {PrismPentagonSolid, 1.3F, 0.8F});
    s.Stack(s.Rod(body, kUp * 2.5F, {DodecahedronSolid, 0.9F, 0.4F}), IcosahedronSolid, 1.7F);
    EachShare(2, [&](float turn) {
        EachShare(8, [&](float fan) {
            const auto feather = [=](float t) {
                // A low fan value gives a tall, narrow feather and a high one a low, wide feather.
                // At t = 1, fan 0 ends about 2.2 out and 9.5 up, while fan 0.875 ends about 5.2
                // out and 2.5 up.
                const float spread = (2.6F + 3.2F * fan) * std::sin(t * (2.1F - 0.9F * fan));
                // The sign flips for the second wing because the two face opposite ways; with
                // equal signs one would sweep forwards and the other backwards. The sweep fades as
                // fan nears 1.
                const float sweep = (turn == 0 ? 1.0F : -1.0F) * 0.1F * t * (1 - fan);
                return Around(spread, turn + sweep, (9.5F - 8 * fan) * std::pow(t, 1.5F));
            };
            s.Strand(body, kUp, feather, {HexahedronSolid, 0.7F, 0.2F});
        });
    });
}

void Lotus(Sculptor& s) {
    // The sideways sine is back at zero when t = 1, so the bloom sits above the foot of the stem
    // in spite of the bend.
    const auto sway = [](float t) { return Vector3{0.5F * std::sin(2 * kPi * t), 4.5F * t, 0}; };
    Atom& stem = *s.Strand(s.RoundPlinth(2, 1), kUp, sway, {PrismPentagonSolid, 0.9F, 0.55F}).back();
    EachShare(3, [&](float whorl) {
        EachShare(7, [&](float turn) {
            // Three strands outline one petal. The edge offset shrinks from 0.06 of a turn to
            // nothing as the cosine falls from 1 to 0, so they meet again at the tip.
            for (const float edge : {-1.0F, 0.0F, 1.0F}) {
                const auto petal = [=](float t) {
                    return Around((4.8F - 4.2F * whorl) * std::sin(t * (1.4F + whorl)),
                                  turn + whorl * 0.21F + edge * 0.06F * std::cos(t * t * kPi / 2),
                                  (2.2F + 5.2F * whorl) * t * t);
                };
                s.Strand(stem, kUp, petal, {HexahedronSolid, 0.6F, 0.36F});
            }
        });
    });
    s.Stack(s.Rod(stem, kUp * 2.5F, {PrismPentagonSolid, 0.4F}), IcosahedronSolid, 1.4F);
}

void Lattice(Sculptor& s) {
    constexpr int kRods = 14;
    s.RoundPlinth(3, 1);
    EachShare(kRods, [&](float turn) {
        Atom& foot = s.Stack(s.Ground(HexahedronSolid, Around(3, turn, 0), 1.02F, -360 * turn), HexahedronSolid, 0.5F);
        for (const float lean : {-5.0F / kRods, 5.0F / kRods}) {
            // Rod wants an offset from the foot, hence the subtraction. Leaning 5/14 of a turn
            // either way makes the straight rods cross and draws the lattice in at the waist.
            Atom& tip = s.Rod(foot, Around(3.9F, turn + lean, 12) - Around(3, turn, 0), {HexahedronSolid, 0.29F});
            // Two rods end at each point of the upper ring, one leaning each way. Testing the sign
            // puts one ball there, not two.
            if (lean > 0) s.Stack(tip, IcosahedronSolid, 0.8F);
        }
    });
}

void Laurel(Sculptor& s) {
    Atom& stand = s.Rod(s.SquarePlinth(2, 2), kUp * 1.5F, {HexahedronSolid, 1.2F, 0.8F, 45});
    EachShare(2, [&](float turn) {
        const auto bow = [turn](float t) {
            // The angle stops at 2.75, short of kPi, so the branches curve back towards each other
            // but end about 1.5 either side of the middle.
            return Around(3.9F * std::sin(t * 2.75F), turn, 4.3F * (1 - std::cos(t * 2.75F)));
        };
        const std::vector<Atom*> branch = s.Strand(stand, kUp, bow, {HexahedronSolid, 0.5F, 0.3F});
        // Leaves start at the third link, clear of the stand, and then sit on every third one. A
        // branch of fewer than three links gets none.
        for (std::size_t i = 2; i < branch.size(); i += 3) {
            Atom& node = *branch[i];
            for (const Vector3& side : {node.Up(), -node.Up(), node.Right(), -node.Right()}) {
                const Vector3 along = Normalized(node.Forward() + side * 0.7F);
                // The sum of side and along both selects the face and sets the tilt; the tip is
                // then turned to follow along itself.
                Atom& blade = s.Stack(s.Sprout(node, side + along, HexahedronSolid, 0.2F), OctahedronSolid, 0.9F);
                s.Sprout(blade, along, TetrahedronSolid, 0.95F);
            }
        }
    });
    s.Stack(s.Rod(stand, kUp * 2.6F, {HexahedronSolid, 0.4F, 0.25F}), IcosahedronSolid, 2.6F);
}

void Nautilus(Sculptor& s) {
    const auto coil = [](float t) {
        // The coil makes 2.3 turns while its radius decays from 6 to about 0.6. The small z drift
        // shifts successive turns sideways.
        const float angle = 4.6F * kPi * t;
        const float radius = 6 * std::exp(-2.3F * t);
        return Vector3{radius * std::sin(angle), -radius * std::cos(angle), 1.2F * t};
    };
    Atom& stand = s.Stack(s.RoundPlinth(2, 2), PrismPentagonSolid, 1);
    const std::vector<Atom*> shell = s.Strand(stand, kUp, coil, {DodecahedronSolid, 1.35F, 0.2F});
    const Vector3 eye = shell.back()->Position();
    // Spines stop after two thirds of the shell, leaving the tight inner turns bare: 30 links
    // would give spines on indices 2 to 19.
    for (std::size_t i = 2; i < shell.size() * 2 / 3; ++i) {
        const float size = shell[i]->WorldScale().x;
        // Multiplying by (1, 1, 0) drops the z drift, so the spines point outwards within the
        // plane of the coil.
        const Vector3 outwards = Normalized((shell[i]->Position() - eye) * Vector3{1, 1, 0});
        s.Rod(*shell[i], outwards * size * 1.7F, {PrismPentagonSolid, size * 0.7F, size * 0.2F});
    }
}

constexpr Trophy kTrophies[] = {
    {"wings", Finish::Gold, Wings}, {"lattice", Finish::Silver, Lattice}, {"lotus", Finish::Porcelain, Lotus},
    {"knot", Finish::Bronze, Knot}, {"laurel", Finish::Gold, Laurel},     {"nautilus", Finish::Steel, Nautilus},
};

}  // namespace

// The table has static storage, so the span stays valid after the call.
std::span<const Trophy> FinalistTrophies() {
    return kTrophies;
}

}  // namespace Examples
