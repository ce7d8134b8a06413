/*
 * Compares bridges without regard to the order of their cells and converts one bridge to and from
 * JSON. Read gathers any failure into a reason and Write looks at keptAside first, so the two
 * agree on how a damaged entry travels through a load and a save.
 */
#include "playerdata/records/bridge_save_records.h"

#include <algorithm>

#include "engine/log/log.h"

namespace sy {

namespace {

// A connection from north to south matches one from south to north.
bool SameSides(const SquareGridConnection& a, const SquareGridConnection& b) {
    return (a.from == b.from && a.to == b.to) || (a.from == b.to && a.to == b.from);
}

}  // namespace

bool operator==(const TrackTileCellData& a, const TrackTileCellData& b) {
    return a.mc == b.mc && SameSides(a.cnx, b.cnx);
}

bool operator==(const TrackTileBridgeData& a, const TrackTileBridgeData& b) {
    // A kept-aside entry is compared by its stored JSON alone. An empty optional never equals a
    // filled one, so it cannot match a readable bridge.
    if (a.IsKeptAside() || b.IsKeptAside()) return a.keptAside == b.keptAside;
    if (a.value != b.value || a.style != b.style || a.cells.size() != b.cells.size()) return false;
    const auto in = [](const std::vector<TrackTileCellData>& list, const TrackTileCellData& cell) {
        return std::find(list.begin(), list.end(), cell) != list.end();
    };
    // Both directions are needed even with equal sizes: each cell of [A, A, B] is found in [A, B,
    // C], but C is missing the other way.
    return std::all_of(a.cells.begin(), a.cells.end(), [&](const auto& c) { return in(b.cells, c); }) &&
           std::all_of(b.cells.begin(), b.cells.end(), [&](const auto& c) { return in(a.cells, c); });
}

std::string TrackTileBridgeData::CellsText() const {
    std::string out;
    for (const TrackTileCellData& cell : cells) {
        if (!out.empty()) out += ", ";
        out += "[" + std::to_string(cell.mc.c) + "," + std::to_string(cell.mc.r) +
               "]:" + cell.cnx.ToCompressedString();
    }
    return out;
}

SaveJson SaveCodec<TrackTileBridgeData>::Write(const TrackTileBridgeData& bridge) {
    if (bridge.keptAside) return *bridge.keptAside;
    SaveJson j = SaveJson::object();
    auto& members = j.get_ref<SaveJson::object_t&>();
    std::apply([&](const auto&... entry) { (entry.Write(bridge, members), ...); },
               TrackTileBridgeData::Fields());
    return j;
}

void SaveCodec<TrackTileBridgeData>::Read(const SaveJson& j, TrackTileBridgeData& bridge) {
    bridge = TrackTileBridgeData{};
    std::string why;
    if (!j.is_object()) {
        why = std::string("an object was expected, found ") + save_codec::KindName(j);
    } else {
        try {
            std::apply([&](const auto&... entry) { (entry.Read(bridge, j), ...); },
                       TrackTileBridgeData::Fields());
            // A side joined to itself has the right JSON form, so the field readers accept it and
            // it is refused here.
            for (const TrackTileCellData& cell : bridge.cells)
                if (cell.cnx.from == cell.cnx.to) why = ".cells: a connection joins a side to itself";
        } catch (const SaveReadError& e) {
            why = e.what();
        }
    }
    if (why.empty()) return;
    engine::Log::Error("Save: builtTileBridges: kept aside a bridge that cannot be read ({0}; a JSON {1})",
                       why, j.type_name());
    // Fields read before the failure may already be filled, so the bridge is reset before the raw
    // JSON is attached.
    bridge = TrackTileBridgeData{};
    bridge.keptAside = j;
}

}  // namespace sy
