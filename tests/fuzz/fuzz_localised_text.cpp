// A localised text as translators deliver it: taken into a language table (which refuses malformed rows),
// formatted with the game's arguments and laid out as a label does, rich-text tags and all.
#include <string>

#include "engine/ui/text/sdf_font.h"
#include "engine/ui/text/text_generator.h"
#include "fuzz_support.h"
#include "ui/localisation/language/language.h"
#include "ui/localisation/language/localised_format.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietGame();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::shared_ptr<engine::ui::SdfFont> font = engine::ui::SdfFont::Default();
    const std::string text = fuzz::Text(data, size);
    sy::Language table;
    if (!table.Add("UI_FUZZ", text)) return 0;
    const std::string formatted =
        sy::LocalisedFormat::Format(table.GetValue("UI_FUZZ"), {7, std::int64_t{-1234567890123}, "Mons"});
    if (formatted.size() > sy::Language::MAX_TEXT_BYTES * 4 + 1024)
        fuzz::Fail("a capped text formatted far past its cap");
    if (!font) return 0;
    engine::ui::TextSettings settings;
    settings.font = font;
    settings.bestFit = size % 2 == 0;
    engine::ui::TextGenerator generator;
    generator.Populate(formatted, settings, engine::Rect{0.0f, 0.0f, 300.0f, 80.0f}, nullptr);
    return 0;
}
