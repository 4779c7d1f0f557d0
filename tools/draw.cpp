// Draws the ten question pictures and the program's icon.

#include <filesystem>
#include <fstream>
#include <iostream>

#include "tools/image_files.h"
#include "tools/picture_table.h"
#include "tools/typesetter.h"

namespace {

/// A plain window with a title bar, laid out on a grid of 16 by 16.
std::uint32_t iconPixel(int size, int column, int row) {
    constexpr std::uint32_t clear = 0x00000000;
    constexpr std::uint32_t frame = 0xFF1F4E8C;
    constexpr std::uint32_t title = 0xFF3A7BD5;
    constexpr std::uint32_t white = 0xFFFFFFFF;

    // Sizes should be multiples of 16 to fill the grid. The border is half a cell rounded up: 1
    // pixel at sizes 16 and 32, and 2 at 48.
    const int cell = size / 16;
    const int border = (cell + 1) / 2;
    const int top = 2 * cell;
    const int bottom = 14 * cell;
    // Two cells above and two below the window stay transparent, which makes the square icon show
    // a wider shape.
    if (row < top || row >= bottom) {
        return clear;
    }
    if (row < top + border || row >= bottom - border || column < border ||
        column >= size - border) {
        return frame;
    }
    const int x = column / cell;
    const int y = row / cell;
    // The buttons are three single cells with a title-coloured cell between them.
    const bool titleButton = y == 4 && (x == 9 || x == 11 || x == 13);
    return y < 6 && !titleButton ? title : white;
}

void save(const std::filesystem::path& path, const std::string& bytes) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream file(path, std::ios::binary);
    // Flushing before the test brings out errors that would otherwise appear only when the buffer
    // is written on closing.
    if (!(file << bytes).flush()) {
        throw std::runtime_error("cannot write " + path.string());
    }
}

}  // namespace

// Wrong usage returns 2 and any standard exception 1. Files are saved one by one, so those written
// before a failure remain.
int main(int argc, char** argv) try {
    if (argc != 3) {
        std::cerr << "usage: draw FONT_FOLDER PROJECT_FOLDER\n";
        return 2;
    }
    const std::filesystem::path fonts = argv[1];
    const std::filesystem::path project = argv[2];
    for (const tools::Picture& picture : tools::questionPictures()) {
        save(project / "assets" / picture.file,
             tools::bitmapFile(picture.width, picture.height, tools::typeset(picture, fonts)));
    }
    save(project / "app" / "quiz.ico", tools::iconFile({16, 32, 48}, iconPixel));
    return 0;
} catch (const std::exception& error) {
    std::cerr << "draw: " << error.what() << '\n';
    return 1;
}
