#pragma once

#include <FL/Enumerations.H>

#include "forms/style.h"

namespace forms::fltk {

/// FLTK's number for the face of `font`, or for a serif with Cyrillic letters in its place.
Fl_Font faceOf(const Font& font);

}  // namespace forms::fltk
