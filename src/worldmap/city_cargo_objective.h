#pragma once
// CityCargoObjective: what a city's next-round cargo depends on in the city's current home objective,
// as the objectives answer it (the city itself knows nothing of objectives).
#include "playerdata/records/other_save_records.h"

namespace sy {

struct CityCargoObjective {
    /// The cargo the objective's round carries; an invalid cargo when it has none.
    Cargo customCargo;
    /// The objective may be tried once only.
    bool singleAttempt = false;
    /// The objective has been tried already.
    bool attempted = false;
    /// The objective plays its own level and its round does not use up the city's waiting cargo.
    bool preventsCargo = false;
};

}  // namespace sy
