#pragma once
// ProgressCondition: a test of the player's tutorial progress that round data carries (which container
// spawn data a player gets, which container kinds a bag holds). The flag names and their folding belong to
// the tutorials, which sit above the round: they install the reader, so the round can hold conditions
// without knowing them. An empty condition holds.
#include <functional>

#include "engine/assets/field_reader.h"

namespace sy {

struct TutorialProgressData;

struct ProgressCondition {
    using Test = std::function<bool(const TutorialProgressData&)>;
    using Reader = std::function<Test(const engine::FieldReader&)>;

    Test test;

    bool CheckCondition(const TutorialProgressData& progress) const { return !test || test(progress); }

    /// Reads a condition through the installed reader; fails on the field when none is installed.
    static ProgressCondition Read(const engine::FieldReader& r);
    /// Installed once by the module that knows the tutorial flags; answers the reader it replaced.
    static Reader InstallReader(Reader reader);
};

}  // namespace sy
