#pragma once
// DestinationList: the destinations a game uses, for the editor's label choice list. Rounds never read it.
#include <string>
#include <vector>

#include "engine/assets/data_asset.h"
#include "track/destinations/destination.h"

namespace sy {

class DestinationList : public engine::DataAsset {
  public:
    static constexpr const char* ADD = "Add New";

    void Read(const engine::FieldReader& r) override;

    /// Appends `dest` unless an equal destination is already there.
    void Include(const Destination& dest);
    bool Contains(const Destination& d) const;
    /// The labels in order, then "Add New".
    std::vector<std::string> GetList() const;
    void Select() {}

    std::vector<Destination> possibleDestinations;
};

}  // namespace sy
