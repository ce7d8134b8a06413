#pragma once
// The save's JSON text. The back end compares saves by the MD5 of this text, so one value must always give
// the same bytes: compact (no spaces, no line breaks), members in the order they were added, and texts in
// pure ASCII — space to tilde as they are except '"', '\' (escaped with a backslash) and '<'; \b \t \n \f \r;
// '<' and every other character as \u with four upper-case hexadecimal digits (surrogate pairs beyond
// U+FFFF; bytes that are not UTF-8 as U+FFFD). Numbers: integers in decimal; a float that is exactly a
// single-precision value in the shortest text that reads back to it, always with a decimal point or an
// exponent ("1.0", "0.1", "1E+20"); NaN and infinities as null.
#include <nlohmann/json.hpp>

#include <string>
#include <string_view>

namespace sy {

using SaveJson = nlohmann::ordered_json;

class SaveJsonWriter {
  public:
    static std::string Write(const SaveJson& value);
    static void Write(const SaveJson& value, std::string& out);
    /// `text` as a JSON string in the save's form, quotes included.
    static void WriteString(std::string_view text, std::string& out);
    /// The save's text of a number held as a double.
    static void WriteFloat(double value, std::string& out);
};

}  // namespace sy
