#pragma once
// DataAsset: authored data loaded from a JSON file under data/ ({"type": "Name", ...fields}).
#include <string>

#include "engine/assets/field_reader.h"
#include "engine/object/object.h"

namespace engine {

class DataAsset : public Object {
  public:
    /// Takes the authored fields; throws AssetError (via the reader) on a malformed field.
    virtual void Read(const FieldReader&) {}
    /// Runs after Read, once the asset is complete (validation, derived values).
    virtual void OnLoaded() {}

    /// The resource path it was loaded from ("trains/basic"), empty for assets made in code.
    std::string resourcePath;
};

/// The text of a non-JSON file (CSV tables, plain text).
class TextAsset : public Object {
  public:
    std::string text;
};

}  // namespace engine
