/*
 * Checks a quiz window against a table of expected places and sums it up as a Scene. lookAtQuiz()
 * takes one screenshot and hands it to an Inspection, which reads each control, notes what is
 * wrong in the flaws and wipes the control's area. finish() then demands a blank image, so
 * anything drawn outside the known places is noticed too. The order of the calls matters, because
 * a control can be read only until its area is wiped.
 */
#include "tests/e2e/scene.h"

#include <cstdlib>
#include <map>

#include "tests/e2e/reader.h"

namespace {

struct Point {
    int left;
    int top;
};

// Options, label and button have fixed sizes, so the table below gives only their corners.
Places question(int width, int height, Rect picture, int optionsLeft, std::array<int, 3> optionTops,
                Point label, Point button) {
    const auto option = [&](std::size_t i) { return Rect{optionsLeft, optionTops.at(i), 17, 17}; };
    return {width,
            height,
            picture,
            {option(0), option(1), option(2)},
            {label.left, label.top, 49, 33},
            {button.left, button.top, 81, 33}};
}

// clang-format off
const std::map<std::string, Places> places{
    {"1",  question(407, 152, { 8, 8, 425,  97},  8, {35,  57,  80}, {128, 112}, {184, 112})},
    {"2",  question(437, 182, {16, 8, 425, 121}, 24, {56,  80, 104}, {150, 144}, {206, 144})},
    {"3",  question(383, 179, { 8, 8, 369, 121}, 16, {64,  85, 106}, {168, 144}, {224, 136})},
    {"4",  question(545, 192, { 8, 8, 537, 137}, 16, {78,  99, 121}, {204, 152}, {260, 152})},
    {"5",  question(594, 174, { 8, 8, 585, 121}, 16, {64,  85, 107}, {233, 136}, {281, 136})},
    {"6",  question(602, 198, { 8, 8, 593, 145}, 24, {88, 109, 131}, {237, 160}, {285, 160})},
    {"7",  question(589, 151, { 8, 8, 585,  97}, 16, {35,  56,  78}, {230, 112}, {278, 112})},
    {"8",  question(431, 189, { 8, 8, 417, 137}, 16, {80, 101, 123}, {151, 152}, {199, 152})},
    {"9",  question(525, 148, { 8, 8, 505,  97}, 16, {37,  59,  81}, {198, 112}, {246, 112})},
    {"10", question(383, 177, { 8, 8, 369, 121}, 16, {56,  77,  99}, {127, 136}, {175, 136})},
    {"Результат", {525, 238, {}, {}, {240, 99, 49, 33}, {224, 147, 81, 33}}},
};
// clang-format on

constexpr Rect resultHeading{202, 59, 121, 25};

// A dotted line changes between dark and light at nearly every column, a solid one hardly at all.
// In a row 77 pixels wide more than 38 changes are needed.
bool hasDottedTop(const Image& image, Rect area) {
    int changes = 0;
    for (int column = area.left; column < lastColumn(area); ++column) {
        const auto dark = [&](int x) { return image.grey(x, area.top) < 100; };
        changes += dark(column) != dark(column + 1) ? 1 : 0;
    }
    return changes > area.width / 2;
}

/// Whether something is drawn across the whole of `box`, or all but the same margin on each side.
bool fills(const Image& image, Rect box, int widestMargin) {
    // Everything that is not background becomes black here, because ink() passes over light pixels
    // and would miss the pale edges of a control.
    Image marks(image.width, image.height);
    forEachPixel(box, [&](int x, int y) {
        marks.set(x, y, image.at(x, y) == Image::background ? Image::background : 0);
    });
    const Rect drawn = marks.ink(box);
    const int margin = drawn.left - box.left;
    // The left margin sets the measure for the other sides: in a box 81 wide, a margin of 1
    // requires a drawn width of 79. An empty box has no drawn width and fails.
    const Rect even = inset(box, margin);
    return drawn.width > 0 && margin <= widestMargin && drawn.top == even.top &&
           drawn.width == even.width && drawn.height == even.height;
}

/// Takes in one control after another and wipes it off the screenshot, which must end up blank.
class Inspection {
public:
    // The focus starts empty, overriding the default "button", so that it names only what is found
    // on the screen.
    Inspection(std::string title, Image image)
        : scene_{.title = std::move(title), .focus = ""}, image_(std::move(image)) {}

    // Flaws add up instead of ending the inspection, so one look reports them all.
    void expect(bool fine, const std::string& flaw) { scene_.flaws += fine ? "" : flaw + "; "; }

    void button(Rect box, const std::string& caption) {
        expect(fills(image_, box, 1), "button out of place");
        // The inset of 6 keeps the border and the focus rectangle out of the caption's ink.
        expect(readText(image_, inset(box, 6), captionFont, {caption}) == caption,
               "wrong button caption");
        // The focus rectangle may lie 2 to 5 pixels inside the button. Two of them would give
        // "buttonbutton", which no longer passes for a normal focus.
        for (int margin = 2; margin < 6; ++margin) {
            if (hasDottedTop(image_, inset(box, margin))) {
                scene_.focus += "button";
            }
        }
        image_.clear(box);
    }

    void option(Rect box, int number) {
        const std::string name = "option " + std::to_string(number);
        // The outermost row of pixels on each side is left out here, since the focus rectangle is
        // looked for there.
        expect(fills(image_, inset(box, 1), 1), name + " out of place");
        if (hasDottedTop(image_, box)) {
            scene_.focus += name;
        }
        // The middle of the 17-pixel box is dark when the option is selected.
        if (image_.grey(box.left + 8, box.top + 8) < 180) {
            // Two selected options stay visible as a two-digit number: 1 and 3 give 13.
            scene_.selected = 10 * scene_.selected + number;
        }
        image_.clear(box);
    }

    void largeLabel(Rect box) {
        scene_.label = readText(
            image_, box, largeFont,
            {"?", "??", "???", "0", "1", "2", "3", "4", "5", "-1", "-1233", "-1234", "-1235"});
        // The blank that leads a mark from 0 to 5 takes its room too.
        const bool ledByBlank = scene_.label.size() == 1 && scene_.label != "?";
        // The blank is centred together with its digit, which pushes the visible ink about 3
        // pixels to the right. "-1" has two characters and a minus in place of the blank, so it
        // gets no shift.
        centredText(box, ledByBlank ? 3 : 0);
    }

    void heading(Rect box, const std::string& text) {
        expect(readText(image_, box, captionFont, {text}) == text, "wrong heading");
        centredText(box, 0);
    }

    // The comparison is exact. Outside the screenshot at() gives the background, so a part cut off
    // by the window matches only where the picture has that colour.
    void picture(Rect box, const Image& picture) {
        bool same = true;
        forEachPixel({0, 0, picture.width, picture.height}, [&](int x, int y) {
            same = same && image_.at(box.left + x, box.top + y) == picture.at(x, y);
        });
        expect(same, "wrong picture");
        image_.clear({box.left, box.top, picture.width, picture.height});
    }

    Scene finish() {
        expect(image_.pixels == Image(image_.width, image_.height).pixels, "stray pixels");
        return scene_;
    }

private:
    // Compares the middles of ink and box: ink from column 20 to 30 in a box from 0 to 48 gives
    // (50 - 48) / 2 = 1, which still passes. A blank box passes as well.
    void centredText(Rect box, int shift) {
        const Rect ink = image_.ink(box);
        const int offCentre = (ink.left + lastColumn(ink) - box.left - lastColumn(box)) / 2 - shift;
        expect(ink.width == 0 || std::abs(offCentre) <= 1, "text off centre");
        image_.clear(box);
    }

    Scene scene_;
    Image image_;
};

}  // namespace

std::ostream& operator<<(std::ostream& out, const Scene& scene) {
    return out << "{window '" << scene.title << "', focus '" << scene.focus << "', selected "
               << scene.selected << ", label '" << scene.label << "'} " << scene.flaws;
}

Places placesOf(const std::string& title) {
    // An unknown title throws std::out_of_range, hence the check in lookAtQuiz() before this is
    // called.
    return places.at(title);
}

Scene lookAtQuiz(Desktop& desktop, int grown) {
    const Desktop::WindowId window = desktop.active();
    const std::string title = desktop.title(window);
    if (!places.contains(title)) {
        return {.title = title, .flaws = "not a window of the quiz"};
    }
    const Places own = placesOf(title);
    const Rect area = desktop.clientArea(window);
    Inspection inspection(title, desktop.look(area));
    inspection.expect(desktop.windows().size() == 1, "not the only window");
    inspection.expect(area.width == own.width + grown && area.height == own.height + grown,
                      "wrong size");
    // An enlarged window need not be centred, so the position counts only at the original size.
    inspection.expect(grown > 0 || (area.left == (Desktop::width - own.width) / 2 &&
                                    area.top == (Desktop::height - own.height) / 2),
                      "not centred");
    if (title == "Результат") {
        inspection.button(own.button, "Выход");
        inspection.heading(resultHeading, "Результат:");
        // A mark such as "-1234" needs more room than the usual label, so the area grows by 30
        // pixels on both sides and keeps its middle.
        inspection.largeLabel({own.label.left - 30, own.label.top, own.label.width + 60, 33});
    } else {
        inspection.button(own.button, "Далее");
        inspection.largeLabel(own.label);
        int number = 0;
        for (const Rect option : own.options) {
            inspection.option(option, ++number);
        }
        // The picture comes last because the options lie within its place: in question 1 that
        // spans rows 8 to 104, and the options begin at 35, 57 and 80. Wiping it earlier could
        // erase them unread.
        inspection.picture(own.picture, questionPicture(std::stoi(title)));
    }
    return inspection.finish();
}

void selectWithKeys(Desktop& desktop, int option) {
    // The five stops: the picture, the three options and the button.
    for (int stop = 0; stop < 5; ++stop) {
        // From the button, the first Tab reaches the picture as stop 0, so option 2 is reached by
        // the third Tab. The fifth leads back to the button.
        desktop.tap(XK_Tab);
        if (stop == option) {
            desktop.tap(XK_space);
        }
    }
}
