#include "platform/dialogs/BoxPictures.h"

#include <QApplication>
#include <QFontMetrics>
#include <QImage>

#include <gtest/gtest.h>

#include <vector>

using dialogs::Picture;

namespace {

bool white(QColor pixel) { return pixel.alpha() > 220 && pixel.red() > 220 && pixel.green() > 220 && pixel.blue() > 220; }

// The picture's own colour: opaque and far from white.
bool coloured(QColor pixel) { return pixel.alpha() > 220 && pixel.hsvSaturation() > 120; }

// Each picture's white mark, where a missing character would leave the
// picture's plain colour or the outline of an empty box, and the colour
// around the mark. The run without fonts repeats these checks on a desktop
// that has no font at all.
TEST(BoxPicturesTest, EachPictureShowsItsMarkWhateverTheFonts)
{
    if (qEnvironmentVariableIsSet("HOLLIN_EXPECT_NO_FONTS")) {
        // The run is worth something only when no character can be drawn.
        const QFontMetrics metrics(QApplication::font());
        ASSERT_FALSE(metrics.inFont(QLatin1Char('!')));
        ASSERT_FALSE(metrics.inFont(QLatin1Char('?')));
    }
    struct Case {
        Picture role;
        const char* name;
        std::vector<QPoint> mark;
        std::vector<QPoint> around;
    };
    const Case cases[] = {
        {Picture::Message, "information i", {{16, 8}, {16, 15}, {16, 19}, {16, 23}}, {{9, 16}, {23, 16}, {16, 28}}},
        {Picture::Question, "question mark", {{16, 6}, {21, 11}, {16, 19}, {16, 24}}, {{8, 20}, {24, 20}, {16, 29}}},
        {Picture::Saved, "tick", {{9, 17}, {13, 21}, {18, 16}, {23, 11}}, {{10, 10}, {22, 22}, {16, 28}}},
        {Picture::Error, "exclamation mark", {{16, 8}, {16, 13}, {16, 18}, {16, 24}}, {{9, 16}, {23, 16}, {16, 28}}},
        {Picture::Stop, "bar across", {{8, 16}, {12, 14}, {16, 16}, {24, 17}}, {{16, 6}, {16, 26}, {4, 16}}},
    };
    std::vector<QImage> drawn;
    for (const Case& c : cases) {
        const QImage image = dialogs::boxPicture(c.role).toImage();
        ASSERT_EQ(image.size(), QSize(32, 32)) << c.name;
        for (const QPoint& point : c.mark)
            EXPECT_TRUE(white(image.pixelColor(point))) << c.name << " at " << point.x() << "," << point.y();
        for (const QPoint& point : c.around)
            EXPECT_TRUE(coloured(image.pixelColor(point))) << c.name << " at " << point.x() << "," << point.y();
        EXPECT_EQ(image.pixelColor(0, 0).alpha(), 0) << c.name << ": the corners stay clear";
        for (const QImage& other : drawn)
            EXPECT_NE(image, other) << c.name << ": one distinct picture per role";
        drawn.push_back(image);
    }
    EXPECT_TRUE(dialogs::boxPicture(Picture::None).isNull());
}

}  // namespace
