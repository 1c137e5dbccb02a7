// A picture that goes back and forth between fonts measures and draws every text exactly as a picture that
// has only ever had that font: whatever the surface keeps of a font, a change of name, size or weight takes
// effect at once.

#include "platform/forms/ImageSurface.h"

#include <QImage>
#include <functional>
#include <gtest/gtest.h>

using namespace platform;

namespace {

struct Font {
    const char* name;
    double size;
    bool bold;
};

void use(ImageSurface& s, const Font& f) {
    s.setFontName(f.name);
    s.setFontSize(f.size);
    s.setFontBold(f.bold);
}

// Day numbers and captions as the painters print them, a tabbed line and one of two lines among them.
const QStringList Texts = {"5", "25", "31", "September 2026", "Mon\tTue", "Line one\r\nline two", "W"};

// Prints each text at its own place and notes every measure on the way.
std::vector<double> printAll(ImageSurface& s) {
    std::vector<double> measures;
    for (int i = 0; i < Texts.size(); ++i) {
        measures.push_back(s.textWidth(Texts[i]));
        measures.push_back(s.textHeight(Texts[i]));
        s.setCurrentX(100 + 1500 * (i % 3));
        s.setCurrentY(100 + 900 * (i / 3));
        s.print(Texts[i]);
        measures.push_back(s.currentX());
        measures.push_back(s.currentY());
    }
    return measures;
}

} // namespace

TEST(SurfaceFontChangeTest, AFontComeBackToMeasuresAndDrawsAsIfItWereTheOnlyOne) {
    const Font fonts[] = {{"MS Sans Serif", 8.25, true},
                          {"MS Sans Serif", 18, true},
                          {"MS Sans Serif", 10, false},
                          {"Times New Roman", 10, false},
                          {"Arial", 9.75, false}};
    for (const Font& f : fonts) {
        SCOPED_TRACE(std::string(f.name) + " " + std::to_string(f.size) + (f.bold ? " bold" : ""));
        ImageSurface fresh(400, 300);
        use(fresh, f);
        const std::vector<double> freshMeasures = printAll(fresh);

        // The same surface measured and drew in every other font first, this one among them.
        ImageSurface changed(400, 300);
        for (const Font& other : fonts) {
            use(changed, other);
            printAll(changed);
            changed.cls();
        }
        use(changed, f);
        EXPECT_EQ(printAll(changed), freshMeasures);
        EXPECT_TRUE(changed.image() == fresh.image());
    }
}

TEST(SurfaceFontChangeTest, EachSettingAloneChangesTheMeasure) {
    ImageSurface s(400, 300);
    use(s, {"MS Sans Serif", 10, false});
    const double plain = s.textWidth("September 2026");
    const std::vector<std::pair<const char*, std::function<void()>>> changes = {
        {"bold", [&] { s.setFontBold(true); }},
        {"size", [&] { s.setFontSize(14); }},
        {"name", [&] { s.setFontName("Times New Roman"); }},
    };
    for (const auto& [what, change] : changes) {
        use(s, {"MS Sans Serif", 10, false});
        ASSERT_DOUBLE_EQ(s.textWidth("September 2026"), plain);
        change();
        EXPECT_NE(s.textWidth("September 2026"), plain) << what;
    }
}
