/*
 * Draws a picture's text with FreeType and returns its pixels as grey levels. For each line or
 * symbol, the glyph outlines are joined into one shape, stretched to a box and rendered; the ink
 * is then measured and the box edges are nudged until the ink fills exactly the wanted rows or
 * columns. Blocks need no font and are filled directly. The results are merged into one buffer
 * that starts as blank paper. Positions are in 64ths of a pixel with y upward until rendering
 * turns them into rows and columns.
 */
#include "tools/typesetter.h"

#include <freetype/freetype.h>
#include <freetype/ftbbox.h>
#include <freetype/ftoutln.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cstdlib>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>

namespace tools {
namespace {

constexpr int paper = 221;
constexpr int lightestInk = 154;
// Kept in rising order, with paper as the last. Rendered pixels take one of these levels.
constexpr std::array greyLevels{0,   67,  90,  107, 121, 134, 145, 154,
                                164, 172, 180, 188, 195, 202, 208, paper};

// FreeType measures in 64ths of a pixel, with y upward: row r lies between -r - 1 and -r.
constexpr FT_Pos pixel = 64;

void check(FT_Error error, const std::string& what) {
    if (error != 0) {
        throw std::runtime_error("FreeType cannot " + what);
    }
}

/// The outlines of a whole text.
struct Shape {
    std::vector<FT_Vector> points;
    std::vector<char> tags;
    std::vector<short> contourEnds;
    std::vector<FT_Pos> fullStops;  ///< The middle of each. They are drawn as square dots.

    // Contour ends are indices into the glyph's own points, so they are shifted by the number of
    // points already here. This has to happen before the points are added: an end of 11 after 30
    // points becomes 41.
    void append(const FT_Outline& glyph, FT_Pos pen) {
        for (int i = 0; i < glyph.n_contours; ++i) {
            contourEnds.push_back(static_cast<short>(glyph.contours[i] + std::ssize(points)));
        }
        for (int i = 0; i < glyph.n_points; ++i) {
            points.push_back({glyph.points[i].x + pen, glyph.points[i].y});
            tags.push_back(glyph.tags[i]);
        }
    }

    // The result borrows the vectors' memory. It is valid until they grow or the shape goes away,
    // and changes made through it change the shape.
    FT_Outline outline() {
        return {.n_contours = static_cast<short>(contourEnds.size()),
                .n_points = static_cast<short>(points.size()),
                .points = points.data(),
                .tags = tags.data(),
                .contours = contourEnds.data(),
                .flags = FT_OUTLINE_NONE};
    }

    FT_BBox bounds() {
        FT_BBox box{};
        FT_Outline whole = outline();
        check(FT_Outline_Get_BBox(&whole, &box), "measure a text");
        // Full stops have no outline, so the box is widened for a dot that reaches one pixel to
        // the right of its middle. Otherwise a line ending in a full stop would run past its last
        // column.
        for (const FT_Pos middle : fullStops) {
            box.xMax = std::max(box.xMax, middle + pixel);
        }
        return box;
    }

    /// Moves and scales the shape so that its bounds become `to`.
    void stretch(const FT_BBox& to) {
        // Measured once before any point moves, since both maps depend on the old bounds. From
        // 0..640 to 64..1344, an x of 320 becomes 64 + 320 * 1280 / 640 = 704.
        const FT_BBox from = bounds();
        const auto mapX = [&](FT_Pos x) {
            return to.xMin + FT_MulDiv(x - from.xMin, to.xMax - to.xMin, from.xMax - from.xMin);
        };
        const auto mapY = [&](FT_Pos y) {
            return to.yMin + FT_MulDiv(y - from.yMin, to.yMax - to.yMin, from.yMax - from.yMin);
        };
        for (FT_Vector& point : points) {
            point = {mapX(point.x), mapY(point.y)};
        }
        // The dots move along with the letters, but only across, as their rows come from the
        // baseline.
        std::ranges::transform(fullStops, fullStops.begin(), mapX);
    }
};

struct Pixel {
    int row;
    int column;
    int grey;
};

using Pixels = std::vector<Pixel>;

void addBlock(Pixels& pixels, const Block& block) {
    for (int row = block.rows.first; row <= block.rows.last; ++row) {
        for (int column = block.columns.first; column <= block.columns.last; ++column) {
            pixels.push_back({row, column, block.grey});
        }
    }
}

// Full coverage gives black and none gives paper. A coverage of 128 gives 221 * 127 / 255 = 110,
// whose nearest level is 107. In a tie the darker level wins, as it comes first.
int greyOfCoverage(int coverage) {
    const int exact = paper * (255 - coverage) / 255;
    return *std::ranges::min_element(greyLevels, {},
                                     [exact](int level) { return std::abs(level - exact); });
}

/// The rows or the columns that hold ink.
Span inkSpan(const Pixels& pixels, int Pixel::*coordinate) {
    // The reversed start lets the first inked pixel set both ends.
    Span span{INT_MAX, INT_MIN};
    for (const Pixel& each : pixels) {
        if (each.grey <= lightestInk) {
            span = {std::min(span.first, each.*coordinate), std::max(span.last, each.*coordinate)};
        }
    }
    return span;
}

/// The font's hinting keeps horizontal strokes sharp, but at no one size does it make both
/// capitals of 12 pixels and small letters of 9.
FT_UInt pixelSize(char32_t character, Style style) {
    if (style == Style::regularIndex || style == Style::boldIndex) {
        return 12;
    }
    const bool smallLetter =
        (character >= U'а' && character <= U'я') || (character >= U'a' && character <= U'z');
    return smallLetter || character == U' ' ? 19 : 18;
}

/// The places of the Greek letters and the arrow are larger than the font draws them, and their
/// strokes would grow heavy in the stretching.
FT_Vector thinning(Style style) {
    if (style == Style::greek) {
        // Amounts are in 64ths of a pixel: 40 across and 8 down for Greek, and 24 down for the
        // arrow.
        return {pixel * 5 / 8, pixel / 8};
    }
    return {0, style == Style::arrow ? pixel * 3 / 8 : 0};
}

class Typesetter {
public:
    explicit Typesetter(const std::filesystem::path& fonts)
        : regular_(open(fonts / "LiberationSerif-Regular.ttf")),
          bold_(open(fonts / "LiberationSerif-Bold.ttf")),
          italic_(open(fonts / "LiberationSerif-Italic.ttf")) {}

    /// A line keeps its height and is stretched, by a few per cent, to its columns.
    Pixels set(const Line& line) {
        Shape shape = shapeOf(line.text, Style::regular);
        const FT_BBox natural = shape.bounds();
        // This is the lower edge of the baseline's row, so letters stand on that row: baseline 19
        // gives -20 * 64 = -1280.
        const FT_Pos baseline = -(line.baseline + 1) * pixel;
        // The right edge is that of the last column, hence the + 1. The vertical bounds are only
        // shifted, which keeps the height.
        FT_BBox box{line.columns.first * pixel, natural.yMin + baseline,
                    (line.columns.last + 1) * pixel, natural.yMax + baseline};
        // Each attempt stretches the same shape again, to the edges that the previous call of fits
        // has moved.
        for (int attempt = 0; attempt < attempts; ++attempt) {
            shape.stretch(box);
            Pixels pixels = render(shape);
            for (const FT_Pos middle : shape.fullStops) {
                // Rounds the middle to the nearest column border, so that the dot covers two whole
                // columns: a middle of 640 gives 10 and columns 9 and 10.
                const int right = static_cast<int>((middle + pixel / 2) / pixel);
                addBlock(pixels, {{line.baseline - 1, line.baseline}, {right - 1, right}, dotGrey});
            }
            // The dots are added before this measurement because they count as ink and may end the
            // line.
            if (fits(inkSpan(pixels, &Pixel::column), line.columns, box.xMin, box.xMax, nudge)) {
                return pixels;
            }
        }
        throw std::runtime_error("a line does not fit its columns");
    }

    Pixels set(const Symbol& symbol) {
        Shape shape = shapeOf(symbol.text, symbol.style);
        // With y upward, the last row gives the lower edge and the first row the upper one.
        FT_BBox box{symbol.columns.first * pixel, -(symbol.rows.last + 1) * pixel,
                    (symbol.columns.last + 1) * pixel, -symbol.rows.first * pixel};
        for (int attempt = 0; attempt < attempts; ++attempt) {
            shape.stretch(box);
            Pixels pixels = render(shape);
            // Both directions are tested before they are combined. A direct && would skip the
            // second call, and with it the correction of the rows, whenever the columns do not
            // fit.
            const bool across =
                fits(inkSpan(pixels, &Pixel::column), symbol.columns, box.xMin, box.xMax, nudge);
            // Rows grow downward and y upward, so the first row goes with yMax and the step is
            // negative.
            const bool down =
                fits(inkSpan(pixels, &Pixel::row), symbol.rows, box.yMax, box.yMin, -nudge);
            if (across && down) {
                return pixels;
            }
        }
        throw std::runtime_error("a symbol does not fit its place");
    }

private:
    using Library = std::unique_ptr<FT_LibraryRec_, decltype(&FT_Done_FreeType)>;
    using Face = std::unique_ptr<FT_FaceRec, decltype(&FT_Done_Face)>;

    static constexpr int attempts = 32;
    static constexpr FT_Pos nudge = pixel / 8;

    /// A thin tip at the edge of a box is too pale to be ink, so that edge is pushed outward.
    static bool fits(Span ink, Span wanted, FT_Pos& firstEdge, FT_Pos& lastEdge, FT_Pos step) {
        // If the ink begins at column 10 instead of 9, the first edge moves 8 units left, from 576
        // to 568. Ink that reaches too far pulls the edge back in the same way.
        firstEdge -= (ink.first - wanted.first) * step;
        lastEdge += (wanted.last - ink.last) * step;
        return ink == wanted;
    }

    static Library start() {
        FT_Library library = nullptr;
        check(FT_Init_FreeType(&library), "start");
        return {library, FT_Done_FreeType};
    }

    Face open(const std::filesystem::path& file) {
        FT_Face face = nullptr;
        check(FT_New_Face(library_.get(), file.c_str(), 0, &face), "open " + file.string());
        return {face, FT_Done_Face};
    }

    FT_Face faceOf(Style style) {
        if (style == Style::bold || style == Style::boldIndex) {
            return bold_.get();
        }
        return style == Style::greek ? italic_.get() : regular_.get();
    }

    Shape shapeOf(std::u32string_view text, Style style) {
        FT_Face face = faceOf(style);
        Shape shape;
        FT_Pos pen = 0;
        for (const char32_t character : text) {
            const FT_UInt glyph = FT_Get_Char_Index(face, character);
            // Index 0 means that the font has no such character. Stopping here keeps the font's
            // placeholder glyph out of the picture.
            check(glyph == 0 ? FT_Err_Invalid_Character_Code : 0, "find a character in the font");
            // The size depends on the character, so it is set again each time, before the glyph is
            // loaded at that size.
            check(FT_Set_Pixel_Sizes(face, 0, pixelSize(character, style)), "size the font");
            check(FT_Load_Glyph(face, glyph, FT_LOAD_NO_BITMAP), "load a glyph");
            // Advances rounded to whole pixels would space the letters unevenly.
            const FT_Pos advance = FT_MulFix(face->glyph->linearHoriAdvance, pixel);
            if (character == U'.') {
                // A full stop is kept as a position in the middle of its advance and adds no
                // outline.
                shape.fullStops.push_back(pen + advance / 2);
            } else {
                shape.append(face->glyph->outline, pen);
            }
            pen += advance;
        }
        FT_Outline outline = shape.outline();
        const FT_Vector thinner = thinning(style);
        // Negative strengths thin the strokes. The outline points into the shape, so the returned
        // shape is already thinned.
        check(FT_Outline_EmboldenXY(&outline, -thinner.x, -thinner.y), "thin a text");
        return shape;
    }

    Pixels render(Shape& shape) {
        Pixels pixels;
        FT_Raster_Params params{};
        // Direct mode hands over runs of covered pixels instead of filling a bitmap, so no image
        // size is needed here and pixels may lie outside the picture.
        params.flags = FT_RASTER_FLAG_AA | FT_RASTER_FLAG_DIRECT;
        params.user = &pixels;
        params.gray_spans = [](int y, int count, const FT_Span* spans, void* user) noexcept {
            for (const FT_Span& span : std::span(spans, static_cast<std::size_t>(count))) {
                // FreeType's row y lies between y and y + 1, so -20 becomes row 19.
                addBlock(*static_cast<Pixels*>(user), {{-y - 1, -y - 1},
                                                       {span.x, span.x + span.len - 1},
                                                       greyOfCoverage(span.coverage)});
            }
        };
        FT_Outline outline = shape.outline();
        check(FT_Outline_Render(library_.get(), &outline, &params), "draw a text");
        return pixels;
    }

    // Declared before the faces because they are opened with it. Members are destroyed in reverse
    // order, so the faces are released while the library still exists.
    Library library_ = start();
    Face regular_;
    Face bold_;
    Face italic_;
};

}  // namespace

std::vector<std::uint8_t> typeset(const Picture& picture, const std::filesystem::path& fonts) {
    const auto width = static_cast<std::size_t>(picture.width);
    std::vector<std::uint8_t> greys(width * static_cast<std::size_t>(picture.height), paper);
    const auto print = [&](const Pixels& pixels) {
        for (const auto& [row, column, grey] : pixels) {
            // Checked for each pixel, pale ones included, before the index is formed, as a column
            // past the right edge would otherwise land in the next row.
            if (row < 0 || row >= picture.height || column < 0 || column >= picture.width) {
                throw std::runtime_error("a text runs off " + std::string(picture.file));
            }
            auto& old =
                greys[static_cast<std::size_t>(row) * width + static_cast<std::size_t>(column)];
            // The darker value wins where texts overlap, so a pale edge cannot erase a stroke and
            // the order of printing does not matter.
            old = std::min(old, static_cast<std::uint8_t>(grey));
        }
    };

    Typesetter typesetter(fonts);
    for (const Line& line : picture.lines) {
        print(typesetter.set(line));
    }
    for (const Symbol& symbol : picture.symbols) {
        print(typesetter.set(symbol));
    }
    Pixels blocks;
    for (const Block& block : picture.blocks) {
        addBlock(blocks, block);
    }
    // Blocks go through the same bounds check and merging as text.
    print(blocks);
    return greys;
}

}  // namespace tools
