/*
 * Logs a problem with an authored field in AssetError's wording, without throwing it.
 */
#include "trains/component_base/data_fields.h"

namespace sy::data_fields {

void Report(const engine::FieldReader& r, std::string_view key, const std::string& what) {
    engine::Log::Error("{0}", engine::AssetError(r.file(), r.FieldPath(key), what).what());
}

}  // namespace sy::data_fields
