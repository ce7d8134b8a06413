#pragma once
// SpecialEvent::Type: the timed special events (a Christmas event and the like); the special-event tables
// are indexed by its value.
namespace sy {

struct SpecialEvent {
    enum class Type { None = 0, Christmas = 1, Easter = 2, BirthdayOfFerrovel = 3, Valentines = 4 };
};

}  // namespace sy
