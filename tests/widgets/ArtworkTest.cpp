#include "WidgetHost.h"
#include "widgets/ArtCache.h"
#include "widgets/DeskFont.h"
#include "widgets/FaderArt.h"
#include "widgets/KnobArt.h"
#include "widgets/Panel.h"
#include "widgets/PanelArt.h"
#include "widgets/ProgramIcon.h"
#include "widgets/SwitchArt.h"

#include <QFontInfo>
#include <QtMath>
#include <gtest/gtest.h>

using namespace widgets;

namespace {

constexpr qreal Ratio = 2.0;

QColor pixelAt(const QImage& image, QPointF logical) {
    const QPoint device = (logical * image.devicePixelRatio()).toPoint();
    return QColor::fromRgba(image.pixel(device));
}

QImage knobFrame(int frame) {
    return renderArt(KnobFrameCell, Ratio,
                     [frame](QPainter* p, const QRectF& r) { paintKnobFrame(p, r, frame); });
}

// The direction from the knob's middle to the middle of its cream pointer line, in degrees clockwise
// from straight up.
qreal pointerDirection(const QImage& frame) {
    qreal sumX = 0;
    qreal sumY = 0;
    int count = 0;
    for (int y = 0; y < frame.height(); ++y) {
        for (int x = 0; x < frame.width(); ++x) {
            const QColor c = QColor::fromRgba(frame.pixel(x, y));
            if (c.red() > 235 && c.red() - c.blue() > 10) {
                sumX += x;
                sumY += y;
                ++count;
            }
        }
    }
    if (count == 0) {
        return qQNaN();
    }
    const QPointF middle(sumX / count / Ratio - 12.0, sumY / count / Ratio - 13.0);
    return qRadiansToDegrees(qAtan2(middle.x(), -middle.y()));
}

TEST(KnobArt, thePointerTurnsFromLowerLeftThroughTopToLowerRight) {
    struct Case {
        int frame;
        qreal degrees;
    };
    for (const Case& c : {Case{0, -135}, Case{7, -72}, Case{15, 0}, Case{22, 63}, Case{30, 135}}) {
        EXPECT_NEAR(pointerDirection(knobFrame(c.frame)), c.degrees, 12) << "frame " << c.frame;
    }
    EXPECT_NE(knobFrame(0), knobFrame(30));
}

TEST(KnobArt, theGroundAroundTheKnobIsTransparent) {
    const QImage frame = knobFrame(15);
    for (const QPointF corner : {QPointF(0.5, 0.5), QPointF(23, 0.5), QPointF(0.5, 27), QPointF(25, 31)}) {
        EXPECT_EQ(pixelAt(frame, corner).alpha(), 0) << corner.x() << "," << corner.y();
    }
    EXPECT_EQ(pixelAt(frame, QPointF(12, 13)).alpha(), 255) << "the knob itself is solid";
}

TEST(SwitchArt, offIsGreyOnIsLitInTheSwitchColour) {
    struct Case {
        Switch::Kind kind;
        bool on;
        int redOverGreen; // sign of red minus green in the middle of the cap
    };
    for (const Case& c : {Case{Switch::Kind::Mute, false, 0}, Case{Switch::Kind::Mute, true, 1},
                          Case{Switch::Kind::Solo, true, -1}, Case{Switch::Kind::Record, true, 1},
                          Case{Switch::Kind::Boost, true, 1}, Case{Switch::Kind::Boost, false, 0}}) {
        const QSize size = switchArtSize(c.kind);
        const QImage art =
            renderArt(size, Ratio, [&](QPainter* p, const QRectF& r) { paintSwitch(p, r, c.kind, c.on); });
        // Beside the letter, on the cap.
        const QColor cap = pixelAt(art, QPointF(size.width() / 2.0 - 5, size.height() / 2.0 + 4));
        const int difference = cap.red() - cap.green();
        if (c.redOverGreen == 0) {
            EXPECT_LT(std::abs(difference), 20) << "off is grey";
        } else {
            EXPECT_GT(difference * c.redOverGreen, 80) << "lit colour of kind " << static_cast<int>(c.kind);
        }
        EXPECT_EQ(pixelAt(art, QPointF(0.5, 0.5)).alpha(), 0) << "the corners show the panel";
    }
}

TEST(FaderArt, theThumbCarriesARedLineAndTheSlotABlackOne) {
    const QImage thumb = renderArt(FaderThumbSize, Ratio, paintFaderThumb);
    const QColor line = pixelAt(thumb, QPointF(7.5, 13.5));
    EXPECT_GT(line.red(), 200);
    EXPECT_LT(line.green(), 80);
    const QColor cap = pixelAt(thumb, QPointF(7.5, 2));
    EXPECT_GT(cap.green(), 150) << "a light grey cap";

    const QImage slot = renderArt(QSize(21, 150), Ratio, paintFaderSlot);
    EXPECT_LT(pixelAt(slot, QPointF(10.5, 75)).lightness(), 30);
    EXPECT_GT(pixelAt(slot, QPointF(4, 75)).lightness(), 150);
}

TEST(FaderArt, theThumbTravelsTheWholeFaderAndTheValueFollowsItsTop) {
    const QSize fader(21, 150);
    EXPECT_EQ(faderThumbRect(fader, 31, 31), QRect(3, 0, 15, 27));
    EXPECT_EQ(faderThumbRect(fader, 0, 31), QRect(3, 123, 15, 27));
    EXPECT_EQ(faderThumbRect(fader, 0, 15).top(), 123);
    for (const int max : {15, 31}) {
        for (int value = 0; value <= max; ++value) {
            EXPECT_EQ(faderValueForThumbTop(fader, faderThumbRect(fader, value, max).top(), max), value);
        }
    }
    EXPECT_EQ(faderValueForThumbTop(fader, -50, 31), 31);
    EXPECT_EQ(faderValueForThumbTop(fader, 500, 31), 0);
}

// How many engraved (near white) pixels lie on the ring where the knob's scale is drawn.
int scaleInk(const QImage& panel) {
    int ink = 0;
    for (int step = 0; step < 360; ++step) {
        const qreal angle = qDegreesToRadians(step * 1.0);
        const QPointF at = panelPlaces::KnobAxis + QPointF(qSin(angle), -qCos(angle)) * 14.0;
        if (pixelAt(panel, at).lightness() > 200) {
            ++ink;
        }
    }
    return ink;
}

QImage panelArt(Panel::Kind kind) {
    return renderArt(PanelArtSize, Ratio, [kind](QPainter* p, const QRectF& r) { paintPanel(p, r, kind); });
}

TEST(PanelArt, theThreePanelsDifferInScaleAndButtons) {
    const QImage full = panelArt(Panel::Kind::Full);
    const QImage mic = panelArt(Panel::Kind::Mic);
    const QImage output = panelArt(Panel::Kind::Output);
    EXPECT_GT(scaleInk(full), 20);
    EXPECT_GT(scaleInk(output), 20);
    EXPECT_EQ(scaleInk(mic), 0) << "the mic panel has no knob";

    const QPointF soloButton = panelPlaces::Solo.center() + QPointF(-4, 4);
    EXPECT_GT(pixelAt(full, soloButton).lightness(), 120) << "a grey S button";
    EXPECT_GT(pixelAt(mic, soloButton).lightness(), 120);
    EXPECT_LT(pixelAt(output, soloButton).lightness(), 120) << "the output panel has no S button";
    const QPointF muteButton = panelPlaces::Mute.center() + QPointF(-4, 4);
    EXPECT_GT(pixelAt(output, muteButton).lightness(), 120);

    EXPECT_LT(pixelAt(full, panelPlaces::Label.center() + QPointF(0, 3)).lightness(), 10)
        << "black name window";
    EXPECT_EQ(pixelAt(full, QPointF(77, 300)).alpha(), 255) << "the picture is opaque to its right edge";
}

TEST(PanelArt, aPanelShowsItsPictureFromTheLeftCutAtItsWidth) {
    QWidget host;
    host.resize(PanelArtSize);
    auto* panel = new Panel(Panel::Kind::Full, &host);
    panel->setGeometry(0, 0, 57, 309);
    QImage image(PanelArtSize, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    host.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    EXPECT_EQ(qAlpha(image.pixel(56, 150)), 255);
    EXPECT_EQ(qAlpha(image.pixel(57, 150)), 0);
    EXPECT_TRUE(panel->testAttribute(Qt::WA_TransparentForMouseEvents)) << "clicks pass to the desk";
    EXPECT_EQ(panel->sizeHint(), PanelArtSize);
}

TEST(ArtCache, picturesAreDrawnAtTheDevicePixelRatioAndShared) {
    int paints = 0;
    const ArtPainter paint = [&paints](QPainter* p, const QRectF& r) {
        ++paints;
        p->fillRect(r, Qt::red);
    };
    const QPixmap sharp = cachedArt(QStringLiteral("test-square"), QSize(10, 12), 2.0, paint);
    EXPECT_EQ(sharp.size(), QSize(20, 24));
    EXPECT_EQ(sharp.devicePixelRatio(), 2.0);
    cachedArt(QStringLiteral("test-square"), QSize(10, 12), 2.0, paint);
    EXPECT_EQ(paints, 1) << "the second look-up draws nothing";
    EXPECT_EQ(cachedArt(QStringLiteral("test-square"), QSize(10, 12), 1.5, paint).size(), QSize(15, 18));
    EXPECT_EQ(paints, 2) << "another ratio is another picture";
}

TEST(DeskFont, isTheBundledCondensedFaceAtTheAskedPixelSize) {
    const QFont small = DeskFont(SmallFontPixels);
    const QFontInfo info(small);
    EXPECT_EQ(info.pixelSize(), 9);
    EXPECT_EQ(info.styleName(), QStringLiteral("Condensed"));
    EXPECT_EQ(info.family(), QStringLiteral("DejaVu Sans"));
    EXPECT_EQ(QFontInfo(DeskFont(WindowFontPixels)).pixelSize(), 11);
}

TEST(ProgramIcon, rendersEverySizeTheShellAsksFor) {
    const QIcon icon = ProgramIcon();
    for (const int size : {16, 32, 48}) {
        const QImage image = icon.pixmap(size).toImage();
        EXPECT_EQ(image.size(), QSize(size, size));
        int opaque = 0;
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) {
                opaque += qAlpha(image.pixel(x, y)) == 255 ? 1 : 0;
            }
        }
        EXPECT_GT(opaque, size * size / 3) << "the drawing fills the icon at " << size;
    }
}

} // namespace
