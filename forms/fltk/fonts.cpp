/*
 * Gives FLTK a number for each font. faceOf() asks fontconfig once for each family, registers a
 * regular and a bold face under neighbouring numbers, and answers later calls from its map.
 */
#include "forms/fltk/fonts.h"

#include <FL/Fl.H>
#include <fontconfig/fontconfig.h>

#include <map>
#include <memory>
#include <string>

#include "forms/error.h"

namespace forms::fltk {
namespace {

using Pattern = std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)>;

/// FLTK alone would settle for any font, be it sans-serif or without Cyrillic letters.
std::string installedFamily(std::string_view wanted) {
    // The serif is the fallback family, and the character set, in hexadecimal, covers the Russian
    // letters from А to я.
    const std::string query = std::string(wanted) + ",serif:charset=410-44f";
    const Pattern pattern(FcNameParse(reinterpret_cast<const FcChar8*>(query.c_str())),
                          FcPatternDestroy);
    require(pattern && FcConfigSubstitute(nullptr, pattern.get(), FcMatchPattern) == FcTrue,
            failure::font);
    FcDefaultSubstitute(pattern.get());

    FcResult result{};
    const Pattern match(FcFontMatch(nullptr, pattern.get(), &result), FcPatternDestroy);
    FcChar8* family = nullptr;
    require(match && FcPatternGetString(match.get(), FC_FAMILY, 0, &family) == FcResultMatch,
            failure::font);
    // The name belongs to the match, so it is copied into the result before the match is
    // destroyed.
    return reinterpret_cast<const char*>(family);
}

}  // namespace

Fl_Font faceOf(const Font& font) {
    struct Family {
        Fl_Font regular;
        // FLTK keeps pointers to these names, whose first letter is the style.
        std::string regularName;
        std::string boldName;
    };
    // A map's entries stay in place as it grows, which keeps the name pointers given to FLTK
    // valid. The keys are views, so the family names must live as long.
    static std::map<std::string_view, Family> families;

    if (!families.contains(font.family)) {
        const std::string name = installedFamily(font.family);
        // Two numbers for each family: the first gets FL_FREE_FONT and the one after it, the
        // second starts at FL_FREE_FONT + 2.
        const Fl_Font free = FL_FREE_FONT + 2 * static_cast<int>(families.size());
        const Family& added = families[font.family] = {free, " " + name, "B" + name};
        Fl::set_font(added.regular, added.regularName.c_str());
        Fl::set_font(added.regular + FL_BOLD, added.boldName.c_str());
    }
    return families[font.family].regular + (font.weight == Weight::bold ? FL_BOLD : 0);
}

}  // namespace forms::fltk
