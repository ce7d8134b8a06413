/*
 * Checks the flag enumerations and number conversions behind the inspector attributes. The numeric
 * values are pinned because stored data holds them, so renumbering a member would change what
 * existing data means. The rest covers the flag test, the rule that a negative float means unset,
 * and the mapping between the shown and the stored form of a float.
 */
#include "core/data/inspector_attributes.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>

#include "engine/log/log.h"

using sy::CheckedFloat;
using sy::CustomEditorUtils;
using sy::LabelTypes;
using sy::PropertyFlags;
using F = sy::FloatFunctionAttribute::FloatFunction;

TEST(InspectorAttributes, EnumerationValuesAreTheStoredOnes) {
    struct Case {
        int actual, stored;
    };
    for (const Case& c :
         {Case{int(PropertyFlags::DISABLED), 1}, Case{int(LabelTypes::Color), 16},
          Case{int(LabelTypes::Other), 32}, Case{int(sy::DisabledFlags::INVERSE_AND_HIDE), 3},
          Case{int(F::SQUAREROOT), 2}, Case{int(F::INVERSE), 3},
          Case{int(sy::EditorListOption::NoElementLabels), 3}, Case{int(sy::EditorListOption::Default), 7},
          Case{int(sy::EditorListOption::All), 15}, Case{int(sy::ReorderableListOptions::NoAddButton), 2}}) {
        EXPECT_EQ(c.actual, c.stored);
    }
    // The compound members are the unions of their parts.
    EXPECT_EQ(LabelTypes::Int | LabelTypes::Float | LabelTypes::String | LabelTypes::Bool | LabelTypes::Other,
              LabelTypes::AmbiguousOnly);
    EXPECT_EQ(sy::DisabledFlags::INVERSE | sy::DisabledFlags::HIDE, sy::DisabledFlags::INVERSE_AND_HIDE);
    EXPECT_EQ(sy::EditorListOption::ListSize | sy::EditorListOption::ListLabel |
                  sy::EditorListOption::ElementLabels,
              sy::EditorListOption::Default);
}

// A flag counts as set only when all its bits are present: Int alone does not satisfy Int | Float.
// NONE asks for nothing and so is met even by NONE, and All likewise puts no demand on the flags,
// as Int passes it.
TEST(InspectorAttributes, IsSetNeedsEveryBitOfTheFlag) {
    EXPECT_FALSE(CustomEditorUtils::IsSet(PropertyFlags::NONE, PropertyFlags::DISABLED));
    EXPECT_TRUE(CustomEditorUtils::IsSet(PropertyFlags::DISABLED, PropertyFlags::DISABLED));
    EXPECT_TRUE(CustomEditorUtils::IsSet(PropertyFlags::NONE, PropertyFlags::NONE));
    struct Case {
        LabelTypes flags, flag;
        bool set;
    };
    for (const Case& c :
         {Case{LabelTypes::All, LabelTypes::All, true}, Case{LabelTypes::Int, LabelTypes::All, true},
          Case{LabelTypes::AmbiguousOnly, LabelTypes::Float, true},
          Case{LabelTypes::AmbiguousOnly, LabelTypes::Color, false},
          Case{LabelTypes::Int, LabelTypes::Int | LabelTypes::Float, false},
          Case{LabelTypes::Int | LabelTypes::Float, LabelTypes::Int | LabelTypes::Float, true}}) {
        EXPECT_EQ(CustomEditorUtils::IsSet(c.flags, c.flag), c.set)
            << static_cast<int>(c.flags) << " " << static_cast<int>(c.flag);
    }
}

// Every negative value reads as unset, not just UNSET itself. Negative zero compares equal to zero
// and therefore counts as set.
TEST(InspectorAttributes, CheckedFloatIsSetFromZeroUp) {
    struct Case {
        float value;
        bool set;
    };
    for (const Case& c : {Case{-1.0f, false}, Case{CheckedFloat::UNSET, false}, Case{-0.001f, false},
                          Case{0.0f, true}, Case{-0.0f, true}, Case{12.5f, true}}) {
        EXPECT_EQ(CheckedFloat::IsSet(c.value), c.set) << c.value;
    }
    // As authored data stores it: a plain number.
    const auto stored = nlohmann::json::parse(R"({"dayLengthOverride": -1, "trackLengthOverride": 0})");
    EXPECT_FALSE(CheckedFloat::IsSet(stored.at("dayLengthOverride").get<float>()));
    EXPECT_TRUE(CheckedFloat::IsSet(stored.at("trackLengthOverride").get<float>()));
    EXPECT_EQ(nlohmann::json(CheckedFloat::UNSET).dump(), "-1.0");
}

// Each case runs both ways: with SQUARE a shown 3 is stored as 9, and 9 is shown as 3 again. The
// samples are all positive, since squaring loses the sign and a negative value could not come
// back.
TEST(InspectorAttributes, FloatFunctionStoredAndShownValues) {
    struct Case {
        F func;
        float shown, stored;
    };
    for (const Case& c :
         {Case{F::SQUARE, 3.0f, 9.0f}, Case{F::SQUAREROOT, 16.0f, 4.0f}, Case{F::INVERSE, 4.0f, 0.25f},
          Case{F::NONE, 2.5f, 2.5f}, Case{F::SQUARE, 0.5f, 0.25f}}) {
        EXPECT_FLOAT_EQ(sy::FloatFunctionAttribute::ToStored(c.func, c.shown), c.stored);
        EXPECT_FLOAT_EQ(sy::FloatFunctionAttribute::ToShown(c.func, c.stored), c.shown);
    }
    // Zero is not special-cased: the division gives infinity, which the caller has to expect.
    EXPECT_TRUE(std::isinf(sy::FloatFunctionAttribute::ToStored(F::INVERSE, 0.0f)));
}

TEST(InspectorAttributes, UnknownFloatFunctionKeepsTheValue) {
    engine::LogCapture log;
    // The cast makes a value that no member has. The input comes back unchanged, with one error
    // logged.
    EXPECT_EQ(sy::FloatFunctionAttribute::ToStored(static_cast<F>(9), 3.0f), 3.0f);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "Unknown float function 9"), 1);
}
