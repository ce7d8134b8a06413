#pragma once
// ReadMapEffectSteps: reads a scene field that lists step assets by resource path into a list of steps of
// one family. A path that names no step of that family is logged with the file, field and index and left
// out; the rest of the list stays.
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/data_asset.h"
#include "engine/assets/field_reader.h"
#include "engine/assets/resources.h"
#include "engine/log/log.h"

namespace sy {

template <typename T>
void ReadMapEffectSteps(const engine::FieldReader& r, const char* key, std::vector<std::shared_ptr<T>>& out) {
    if (!r.Has(key)) return;
    out.clear();
    const auto paths = r.Get<std::vector<std::string>>(key);
    for (std::size_t i = 0; i < paths.size(); ++i) {
        std::shared_ptr<engine::DataAsset> asset = engine::Resources::Load<engine::DataAsset>(paths[i]);
        auto step = std::dynamic_pointer_cast<T>(asset);
        if (!step) {
            engine::Log::Error("{0}: field '{1}[{2}]': '{3}' is not a step of this list; left out", r.file(),
                               key, i, paths[i]);
            continue;
        }
        out.push_back(std::move(step));
    }
}

}  // namespace sy
