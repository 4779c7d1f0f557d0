/*
 * Reads text by drawing each candidate with FreeType and comparing the pictures, rather than by
 * recognising letters. readText() asks likeness() about each candidate. That draws a model with
 * write(), finds the ink in both images, and compares two sketch() grids. Both grids take their
 * shape from the model, so they match cell by cell.
 */
#include "tests/e2e/reader.h"

#include <freetype/freetype.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <numeric>
#include <stdexcept>

namespace {

/// Enough of UTF-8 for ASCII and Cyrillic.
std::u32string decode(const std::string& text) {
    std::u32string result;
    for (const char each : text) {
        const auto byte = static_cast<unsigned char>(each);
        // A continuation byte adds its low six bits to the character begun before it: D0 94 gives
        // 0x10 << 6 | 0x14 = 0x414, the letter Д.
        if ((byte & 0xC0) == 0x80) {
            result.back() = result.back() << 6 | (byte & 0x3F);
        } else {
            result += static_cast<char32_t>(byte < 0x80 ? byte : byte & 0x1F);
        }
    }
    return result;
}

Image write(const std::string& text, const Typeface& typeface) {
    FT_Library library = nullptr;
    FT_Init_FreeType(&library);
    // Freeing the library also frees the face opened below, on the exception path too.
    const std::unique_ptr<FT_LibraryRec_, decltype(&FT_Done_FreeType)> owner(library,
                                                                             FT_Done_FreeType);
    FT_Face face = nullptr;
    if (FT_New_Face(library, typeface.file.c_str(), 0, &face) != 0) {
        throw std::runtime_error("cannot open " + typeface.file);
    }
    FT_Set_Pixel_Sizes(face, 0, typeface.pixelSize);

    Image image(480, 40);
    int pen = 4;
    for (const char32_t character : decode(text)) {
        FT_Load_Char(face, character, FT_LOAD_RENDER);
        const FT_GlyphSlotRec& glyph = *face->glyph;
        const FT_Bitmap& bitmap = glyph.bitmap;
        forEachPixel({0, 0, static_cast<int>(bitmap.width), static_cast<int>(bitmap.rows)},
                     [&](int x, int y) {
                         // Coverage 255 gives black and less gives a lighter grey: 128 gives 221 *
                         // 127 / 255 = 110, which the factor copies into all three channels as
                         // 0x6E6E6E. Pixels without coverage are skipped, so a glyph's empty
                         // corners cannot wipe out its neighbour.
                         if (const unsigned coverage = bitmap.buffer[y * bitmap.pitch + x]) {
                             image.set(pen + glyph.bitmap_left + x, 30 - glyph.bitmap_top + y,
                                       0x010101 * (221 * (255 - coverage) / 255));
                         }
                     });
        // FreeType counts the advance in 64ths of a pixel.
        pen += static_cast<int>(glyph.advance.x / 64);
    }
    return image;
}

/// How the darkness of the ink is spread over a grid, coarse enough to forgive other smoothing.
std::vector<double> sketch(const Image& image, Rect ink, int columns, int rows) {
    // Each cell sums 4 by 4 sample points, scaled to the size of the ink. With 120 pixels of ink
    // and 40 columns, sample 2 of 160 reads column 2 * 120 / 160 = 1.
    constexpr int samples = 4;
    std::vector<double> cells;
    forEachPixel({0, 0, columns, rows}, [&](int column, int row) {
        double darkness = 0;
        forEachPixel({column * samples, row * samples, samples, samples}, [&](int x, int y) {
            const int grey = image.grey(ink.left + x * ink.width / (columns * samples),
                                        ink.top + y * ink.height / (rows * samples));
            darkness += std::max(0, 221 - grey);
        });
        cells.push_back(darkness);
    });
    // Without the mean, only the pattern of dark and light counts, not how heavy the print is
    // overall.
    const double mean = std::reduce(cells.begin(), cells.end()) / static_cast<double>(cells.size());
    for (double& cell : cells) {
        cell -= mean;
    }
    return cells;
}

}  // namespace

double likeness(const Image& image, Rect area, const Typeface& typeface, const std::string& text) {
    const Image model = write(text, typeface);
    const Rect seenInk = image.ink(area);
    const Rect modelInk = model.ink({0, 0, model.width, model.height});
    // A model 100 pixels wide allows a difference of 2 + 100 / 25 = 6 in width, but only 2 in
    // height.
    if (std::abs(seenInk.width - modelInk.width) > 2 + modelInk.width / 25 ||
        std::abs(seenInk.height - modelInk.height) > 2) {
        return 0;
    }
    const int columns = modelInk.width / 3;
    const int rows = modelInk.height / 3;
    const std::vector<double> a = sketch(image, seenInk, columns, rows);
    const std::vector<double> b = sketch(model, modelInk, columns, rows);
    const auto dot = [](const auto& p, const auto& q) {
        return std::inner_product(p.begin(), p.end(), q.begin(), 0.0);
    };
    // Dividing by both lengths makes this a correlation, so a uniformly paler print scores the
    // same.
    return dot(a, b) / std::sqrt(dot(a, a) * dot(b, b));
}

std::string readText(const Image& image, Rect area, const Typeface& typeface,
                     const std::vector<std::string>& candidates) {
    if (image.ink(area).width == 0) {
        return "";
    }
    std::string best = "(illegible)";
    // A candidate must beat 0.8 and then the best so far, so the earlier one wins a tie.
    double bestLikeness = 0.8;
    for (const std::string& candidate : candidates) {
        const double value = likeness(image, area, typeface, candidate);
        if (value > bestLikeness) {
            best = candidate;
            bestLikeness = value;
        }
    }
    return best;
}
