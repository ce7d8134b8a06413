#pragma once
// UsedConnections: what the path searches of one rebuild did in one cell: the sides they entered it by,
// and per entry side the exit sides of the connections that lie on some kept path. Tiles read it to show
// each connection fully connected, half connected (entered but on no kept path) or unconnected.
#include <cstdint>

#include "playerdata/records/tile_save_records.h"

namespace sy {

class UsedConnections {
  public:
    enum class State { UNCONNECTED = 0, HALF_CONNECTED = 1, CONNECTED = 2 };

    void AddFrom(CompassDirection from) { entered_ |= Bit(from); }
    void AddConnection(CompassDirection from, CompassDirection to) {
        AddFrom(from);
        exits_[Index(from)] |= Bit(to);
    }
    bool IsConnected(CompassDirection from) const { return (entered_ & Bit(from)) != 0; }
    bool Connects(CompassDirection from, CompassDirection to) const {
        return IsConnected(from) && (exits_[Index(from)] & Bit(to)) != 0;
    }
    /// How a tile connection between sides `a` and `b` shows: on a path in either direction, entered at
    /// either side only, or neither.
    State StateOf(CompassDirection a, CompassDirection b) const {
        if (Connects(a, b) || Connects(b, a)) return State::CONNECTED;
        if (IsConnected(a) || IsConnected(b)) return State::HALF_CONNECTED;
        return State::UNCONNECTED;
    }
    bool IsEmpty() const { return entered_ == 0; }

  private:
    static int Index(CompassDirection d) { return static_cast<int>(d) & 3; }
    static std::uint8_t Bit(CompassDirection d) { return static_cast<std::uint8_t>(1u << Index(d)); }

    std::uint8_t entered_ = 0;
    std::uint8_t exits_[4] = {0, 0, 0, 0};
};

}  // namespace sy
