#pragma once
// iOSLocalisationStrings: what one exported iOS strings file holds (the export itself is an authoring
// tool): the keys to export, keys exported under another name, texts to replace, and the language copied to
// the base locale. The game reads only `GetKey`.
#include <string>
#include <vector>

#include "ui/localisation/language/language_id.h"
#include "ui/localisation/language/localised_string.h"

namespace sy {

struct iOSLocalisationStrings {
    struct StringRemapping {
        LocalisedString string;
        std::string exportedKey;
    };
    struct StringReplace {
        std::string stringToReplace;
        LocalisedString replaceWith;
    };

    std::string stringFileName = "GameStrings.strings";
    std::string folder;
    std::vector<LocalisedString> strings;
    std::vector<StringRemapping> remappings;
    std::vector<StringReplace> replaceStrings;
    LanguageId copyLanguageToBase = LanguageId::Unknown;

    /// The exported key of the first remapping of `s`, else `s`'s own key.
    std::string GetKey(const LocalisedString& s) const {
        for (const StringRemapping& r : remappings) {
            if (r.string == s) return r.exportedKey;
        }
        return s.key;
    }
};

}  // namespace sy
