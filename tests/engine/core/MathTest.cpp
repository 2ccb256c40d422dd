/*
 * Pins the conventions of the rotation, colour and curve helpers with small known values, and
 * tries the inputs where their formulas break down.
 */
#include "engine/core/Color.h"
#include "engine/core/Curve.h"
#include "engine/core/Math.h"
#include "support/Near.h"

using namespace Kiln;

TEST(Math, RotationsAreLeftHandedAndAppliedZThenXThenY) {
    EXPECT_THAT(Euler(0, 90, 0) * kForward, Near(kRight));
    EXPECT_THAT(Euler(90, 0, 0) * kForward, Near(-kUp));
    EXPECT_THAT(Euler(0, 0, 90) * kRight, Near(kUp));
    EXPECT_THAT(Euler(90, 90, 90) * kRight, Near(kRight));  // right, up, forward, right
}

TEST(Math, EulerAnglesReadBackInOneTurn) {
    EXPECT_THAT(ToEuler(Euler(-20, -45, 400)), Near({340, 315, 40}));
    for (const Vector3& angles :
         {Vector3{90, 30, 10}, Vector3{-90, 30, 10}, Vector3{89.9F, 200, 5}, Vector3{170, 0, 0}}) {
        // Compares rotations, not angles, since several triples describe the same turn: {170, 0,
        // 0} equals {10, 180, 180}.
        EXPECT_LT(Angle(Euler(ToEuler(Euler(angles))), Euler(angles)), 0.01F);
    }
}

TEST(Math, DirectionRotationsSurviveDegenerateInput) {
    EXPECT_THAT(LookRotation({2, 0, 0}, {0, 1, 1}) * kUp, Near(Normalized(Vector3{0, 1, 1})));
    for (const Vector3& direction : {kUp, -kUp, kForward, -kForward, Normalized(Vector3{1, 2, 3})}) {
        EXPECT_THAT(LookRotation(direction) * kForward, Near(direction));
        // For -kUp the two directions are exactly opposite, so their cross product is zero and
        // gives no axis to turn about.
        EXPECT_THAT(FromToRotation(kUp, direction) * kUp, Near(direction));
    }
    EXPECT_EQ(LookRotation({}), Quaternion{});
    EXPECT_EQ(AngleAxis(30, {}), Quaternion{});
}

TEST(Color, ParsesHexAndRoundTripsThroughHsv) {
    EXPECT_EQ(Color::Parse("#E8B53A"), Color::Hex(0xE8B53A));
    // Four digits are red, green, blue and alpha, each doubled: f000 reads as ff000000.
    EXPECT_EQ(Color::Parse("#f000"), Colors::kRed.WithAlpha(0));
    // "#-10000" has the right length, so only a check of each character catches the sign.
    for (const char* bad : {"", "E8B53A", "#E8B53", "#GG0000", "#-10000"}) EXPECT_FALSE(Color::Parse(bad)) << bad;

    const Vector3 hsv = Color::Hex(0x3A80E8).ToHsv();
    EXPECT_THAT(Color::FromHsv(hsv.x, hsv.y, hsv.z).Rgb(), Near(Color::Hex(0x3A80E8).Rgb()));
}

TEST(Curve, PassesSmoothlyThroughItsKeysAndHoldsItsEnds) {
    Curve curve;
    // The keys go in out of order and must be sorted by time.
    for (const float time : {3.0F, 0.0F, 1.0F, 2.0F}) curve.AddKey(time, time * time);
    // A second key at the same time is refused with -1.
    EXPECT_EQ(curve.AddKey(1, 5), -1);
    EXPECT_FLOAT_EQ(curve.Evaluate(-1), 0);
    // Straight lines between the keys would give 2.5 at this point; 2.25 shows a smooth curve, and
    // that the refused key did not replace the old one.
    EXPECT_FLOAT_EQ(curve.Evaluate(1.5F), 2.25F);
    EXPECT_FLOAT_EQ(curve.Evaluate(2), 4);
    EXPECT_FLOAT_EQ(curve.Evaluate(9), 9);
}
