/*
 * Checks the easing curves against a table of independently computed values and checks random
 * draws shaped by those curves. Each table row ties a kind to its stored number and to seven
 * results, one for each entry of SAMPLES, and one test walks the whole table. Other tests compare
 * four curves with the tween library's, whose numbering differs, and cover numbers that belong to
 * no kind. The range tests reseed the engine's random generator so that draws can be predicted or
 * averaged repeatably.
 */
#include "core/display/easing_kind.h"

#include <gtest/gtest.h>

#include <array>

#include "core/containers/ranges.h"
#include "core/seeded_random.h"
#include "engine/log/log.h"
#include "engine/math/random.h"
#include "engine/tween/ease.h"

using sy::EasingKind;

namespace {

// The positions in this array are the column order of every reference row, so changing, adding or
// moving a sample means recomputing all rows. Both ends and the midpoint are included because the
// combined curves join their two halves at 0.5.
constexpr std::array<float, 7> SAMPLES{0.0f, 0.1f, 0.3f, 0.5f, 0.7f, 0.85f, 1.0f};

// One row of the table. For instance QuadEaseOut at 0.3 is 1 - 0.7² = 0.51, and QuadEaseOutIn at
// 0.3 is half of an ease-out at 0.6, (1 - 0.4²) / 2 = 0.42.
struct Reference {
    EasingKind kind;
    // The number is written out instead of being taken from the enum, so reordering the enum's
    // members fails the test instead of silently changing what a saved number means.
    int stored;
    std::array<float, 7> values;  // at SAMPLES
};

// Worked out apart from the code, from each curve's closed form in double precision.
const Reference REFERENCES[] = {
    {EasingKind::Linear, 0, {0.0f, 0.1f, 0.3f, 0.5f, 0.7f, 0.85f, 1.0f}},
    {EasingKind::QuadEaseOut, 1, {0.0f, 0.19f, 0.51f, 0.75f, 0.91f, 0.9775f, 1.0f}},
    {EasingKind::QuadEaseIn, 2, {0.0f, 0.01f, 0.09f, 0.25f, 0.49f, 0.7225f, 1.0f}},
    {EasingKind::QuadEaseInOut, 3, {0.0f, 0.02f, 0.18f, 0.5f, 0.82f, 0.955f, 1.0f}},
    {EasingKind::QuadEaseOutIn, 4, {0.0f, 0.18f, 0.42f, 0.5f, 0.58f, 0.745f, 1.0f}},
    {EasingKind::ExpoEaseOut, 5, {0.0f, 0.5f, 0.875f, 0.96875f, 0.9921875f, 0.9972379f, 1.0f}},
    {EasingKind::ExpoEaseIn, 6, {0.0f, 0.001953125f, 0.0078125f, 0.03125f, 0.125f, 0.3535534f, 1.0f}},
    {EasingKind::ExpoEaseInOut, 7, {0.0f, 0.001953125f, 0.03125f, 0.5f, 0.96875f, 0.9960938f, 1.0f}},
    {EasingKind::ExpoEaseOutIn, 8, {0.0f, 0.375f, 0.4921875f, 0.5f, 0.5078125f, 0.5625f, 1.0f}},
    {EasingKind::CubicEaseOut, 9, {0.0f, 0.271f, 0.657f, 0.875f, 0.973f, 0.996625f, 1.0f}},
    {EasingKind::CubicEaseIn, 10, {0.0f, 0.001f, 0.027f, 0.125f, 0.343f, 0.614125f, 1.0f}},
    {EasingKind::CubicEaseInOut, 11, {0.0f, 0.004f, 0.108f, 0.5f, 0.892f, 0.9865f, 1.0f}},
    {EasingKind::CubicEaseOutIn, 12, {0.0f, 0.244f, 0.468f, 0.5f, 0.532f, 0.6715f, 1.0f}},
    {EasingKind::QuartEaseOut, 13, {0.0f, 0.3439f, 0.7599f, 0.9375f, 0.9919f, 0.9994937f, 1.0f}},
    {EasingKind::QuartEaseIn, 14, {0.0f, 0.0001f, 0.0081f, 0.0625f, 0.2401f, 0.5220062f, 1.0f}},
    {EasingKind::QuartEaseInOut, 15, {0.0f, 0.0008f, 0.0648f, 0.5f, 0.9352f, 0.99595f, 1.0f}},
    {EasingKind::QuartEaseOutIn, 16, {0.0f, 0.2952f, 0.4872f, 0.5f, 0.5128f, 0.62005f, 1.0f}},
    {EasingKind::QuintEaseOut, 17, {0.0f, 0.40951f, 0.83193f, 0.96875f, 0.99757f, 0.9999241f, 1.0f}},
    {EasingKind::QuintEaseIn, 18, {0.0f, 1e-05f, 0.00243f, 0.03125f, 0.16807f, 0.4437053f, 1.0f}},
    {EasingKind::QuintEaseInOut, 19, {0.0f, 0.00016f, 0.03888f, 0.5f, 0.96112f, 0.998785f, 1.0f}},
    {EasingKind::QuintEaseOutIn, 20, {0.0f, 0.33616f, 0.49488f, 0.5f, 0.50512f, 0.584035f, 1.0f}},
    {EasingKind::CircEaseOut, 21, {0.0f, 0.4358899f, 0.7141428f, 0.8660254f, 0.9539392f, 0.988686f, 1.0f}},
    {EasingKind::CircEaseIn, 22, {0.0f, 0.005012563f, 0.0460608f, 0.1339746f, 0.2858572f, 0.4732173f, 1.0f}},
    {EasingKind::CircEaseInOut, 23, {0.0f, 0.01010205f, 0.1f, 0.5f, 0.9f, 0.9769696f, 1.0f}},
    {EasingKind::CircEaseOutIn, 24, {0.0f, 0.3f, 0.4582576f, 0.5f, 0.5417424f, 0.6429286f, 1.0f}},
    {EasingKind::SineEaseOut, 25, {0.0f, 0.1564345f, 0.4539905f, 0.7071068f, 0.8910065f, 0.9723699f, 1.0f}},
    {EasingKind::SineEaseIn, 26, {0.0f, 0.01231166f, 0.1089935f, 0.2928932f, 0.5460095f, 0.7665546f, 1.0f}},
    {EasingKind::SineEaseInOut, 27, {0.0f, 0.02447174f, 0.2061074f, 0.5f, 0.7938926f, 0.9455033f, 1.0f}},
    {EasingKind::SineEaseOutIn, 28, {0.0f, 0.1545085f, 0.4045085f, 0.5f, 0.5954915f, 0.7730048f, 1.0f}},
    {EasingKind::ElasticEaseOut, 29, {0.0f, 1.25f, 0.875f, 1.015625f, 1.003906f, 0.9986189f, 1.0f}},
    {EasingKind::ElasticEaseIn,
     30,
     {0.0f, 0.001953125f, -0.00390625f, -0.015625f, 0.125f, -0.3535534f, 1.0f}},
    {EasingKind::ElasticEaseInOut, 31, {0.0f, 0.0003391566f, 0.02393889f, 0.5f, 0.9760611f, 1.003671f, 1.0f}},
    {EasingKind::ElasticEaseOutIn, 32, {0.0f, 0.5625f, 0.4921875f, 0.5f, 0.5078125f, 0.5625f, 1.0f}},
    {EasingKind::BounceEaseOut, 33, {0.0f, 0.075625f, 0.680625f, 0.765625f, 0.930625f, 0.9451562f, 1.0f}},
    {EasingKind::BounceEaseIn, 34, {0.0f, 0.011875f, 0.069375f, 0.234375f, 0.319375f, 0.8298437f, 1.0f}},
    {EasingKind::BounceEaseInOut, 35, {0.0f, 0.03f, 0.045f, 0.5f, 0.955f, 0.9653125f, 1.0f}},
    {EasingKind::BounceEaseOutIn, 36, {0.0f, 0.15125f, 0.38625f, 0.5f, 0.61375f, 0.6596875f, 1.0f}},
    {EasingKind::BackEaseOut,
     37,
     {2.220446e-16f, 0.408828f, 0.9071323f, 1.087697f, 1.0802f, 1.029168f, 1.0f}},
    {EasingKind::BackEaseIn,
     38,
     {0.0f, -0.01431422f, -0.08019954f, -0.0876975f, 0.09286774f, 0.4297163f, 1.0f}},
    {EasingKind::BackEaseInOut, 39, {-0.0f, -0.03751855f, -0.07883348f, 0.5f, 1.078833f, 1.06824f, 1.0f}},
    {EasingKind::BackEaseOutIn,
     40,
     {1.110223e-16f, 0.3529011f, 0.5496758f, 0.5f, 0.4503242f, 0.5464339f, 1.0f}},
};

}  // namespace

TEST(EasingKind, EveryKindMatchesItsReferenceCurve) {
    // A kind added without a row makes the sizes differ and stops the test here, so no curve can
    // go unchecked by being left out of the table.
    ASSERT_EQ(std::size(REFERENCES), static_cast<std::size_t>(sy::EASING_KIND_COUNT));
    for (const Reference& r : REFERENCES) {
        EXPECT_EQ(static_cast<int>(r.kind), r.stored) << sy::EasingKindName(r.kind);
        // The tolerance is absolute, not relative. That absorbs the rounding of the listed values
        // and of float arithmetic, and lets near-zero entries such as 2.220446e-16 at the start of
        // BackEaseOut match a plain 0.
        for (std::size_t i = 0; i < SAMPLES.size(); ++i)
            EXPECT_NEAR(sy::EvaluateEasing(r.kind, SAMPLES[i]), r.values[i], 2e-5f)
                << sy::EasingKindName(r.kind) << " at " << SAMPLES[i];
    }
}

TEST(EasingKind, NumberedApartFromTheTweenEaseTypes) {
    // Same curve, different numbers: quadratic ease-out is 1 here and 5 among the tweens, whose 1 is the
    // sine ease-in.
    struct Case {
        // The two enums name the same curve but must not be cast into one another; the pairs below
        // are matched by curve.
        EasingKind kind;
        engine::EaseType tween;
    };
    for (const Case& c : {Case{EasingKind::QuadEaseOut, engine::EaseType::QuadOut},
                          Case{EasingKind::ExpoEaseIn, engine::EaseType::ExpoIn},
                          Case{EasingKind::SineEaseInOut, engine::EaseType::SineInOut},
                          Case{EasingKind::BackEaseOut, engine::EaseType::BackOut}}) {
        // The numbers must differ while the curves agree at all samples. This shows that
        // converting between the enums needs a mapping by name and not a cast.
        EXPECT_NE(static_cast<int>(c.kind), static_cast<int>(c.tween));
        for (float u : SAMPLES)
            EXPECT_FLOAT_EQ(sy::EvaluateEasing(c.kind, u), engine::Ease(c.tween, u));
    }
    // Pins the tween side of the example as well, so the comparison of number 1 below keeps its
    // meaning.
    EXPECT_EQ(static_cast<int>(engine::EaseType::QuadOut), 5);
    // At 0.3, number 1 gives 0.51 as an easing kind (quadratic ease-out) but about 0.109 as a
    // tween type (sine ease-in).
    EXPECT_NE(sy::EvaluateEasing(static_cast<EasingKind>(1), 0.3f),
              engine::Ease(static_cast<engine::EaseType>(1), 0.3f));
}

TEST(EasingKind, NamesAndUnknownKinds) {
    EXPECT_EQ(sy::EasingKindName(EasingKind::QuadEaseOutIn), "QuadEaseOutIn");
    EXPECT_EQ(sy::EasingKindName(EasingKind::BackEaseOutIn), "BackEaseOutIn");
    // The kinds run from 0 to 40, so 41 is the first number past the end.
    EXPECT_EQ(sy::EasingKindName(static_cast<EasingKind>(41)), "Unknown");
    // Capturing starts after the name lookups, so the count below covers the two evaluations only.
    engine::LogCapture log;
    // An unknown kind gives back its input, which amounts to a linear curve, and logs an error.
    // Bad data therefore still yields a usable value, and numbers below 0 are treated like those
    // past the end.
    EXPECT_EQ(sy::EvaluateEasing(static_cast<EasingKind>(41), 0.3f), 0.3f);
    EXPECT_EQ(sy::EvaluateEasing(static_cast<EasingKind>(-1), 0.6f), 0.6f);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "Unknown easing kind"), 2);
}

TEST(FloatRange, RandomValueThroughAnEasingCurve) {
    const sy::FloatRange range(10.0f, 30.0f);
    // The three kinds cover the plain case, a simple bend and a curve that is not monotonic.
    for (EasingKind kind : {EasingKind::Linear, EasingKind::QuadEaseIn, EasingKind::BounceEaseOutIn}) {
        float u = 0.0f, drawn = 0.0f;
        {
            // The seed object lives only in this block. The block below seeds with 99 again, so
            // RandomValue starts from the same generator state and draws the same u that is read
            // here.
            sy::RNGSeed seed(99);
            u = engine::Random::value();
        }
        {
            sy::RNGSeed seed(99);
            drawn = range.RandomValue(kind);
        }
        // The curve shapes u first and the range is applied afterwards: from + (to - from) *
        // eased. With QuadEaseIn, a u of 0.5 would give 10 + 20 * 0.25 = 15. This holds only while
        // RandomValue uses the first value drawn.
        EXPECT_FLOAT_EQ(drawn, 10.0f + 20.0f * sy::EvaluateEasing(kind, u)) << sy::EasingKindName(kind);
    }
}

TEST(FloatRange, EasedDrawsGatherWhereTheCurveIsFlat) {
    // u² over uniform u has the mean 1/3; ease-out 1 − (1 − u)² has 2/3.
    sy::RNGSeed seed(3);
    const sy::FloatRange unit(0.0f, 1.0f);
    double easeIn = 0.0, easeOut = 0.0;
    // The mean of this many draws has a standard error of about 0.298 / √20000 ≈ 0.002, so the
    // tolerance of 0.01 is almost five times that, yet far below the gap of 1/3 between the two
    // curves.
    constexpr int N = 20000;
    for (int i = 0; i < N; ++i) {
        // Both sums take their draws in turn from one seeded sequence, so each uses different
        // values of u but the run is repeatable.
        easeIn += unit.RandomValue(EasingKind::QuadEaseIn);
        easeOut += unit.RandomValue(EasingKind::QuadEaseOut);
    }
    EXPECT_NEAR(easeIn / N, 1.0 / 3.0, 0.01);
    EXPECT_NEAR(easeOut / N, 2.0 / 3.0, 0.01);
    // A reversed range eases from `from` towards `to` all the same.
    const float v = sy::FloatRange(5.0f, 1.0f).RandomValue(EasingKind::CubicEaseIn);
    // With from 5 and to 1 the formula subtracts: an eased value of 0.125 gives 5 - 4 * 0.125 =
    // 4.5. The bounds hold because the cubic curve stays within 0 and 1; the back and elastic
    // curves may leave their range.
    EXPECT_GE(v, 1.0f);
    EXPECT_LE(v, 5.0f);
}
