#pragma once
// RepairMapRecords: the repair of the map's records in a save just read (from the device or the server):
// a factory's cargo stack below zero (its free space would read more than the stack holds) is set to 0,
// and a second objective slot for one location is dropped (the first is kept, attempted when either was).
// Each repair is logged naming the field.
namespace sy {

class PlayerDataStore;

void RepairMapRecords(PlayerDataStore& save);

}  // namespace sy
