#include "widgets/StripLabel.h"

#include "WidgetHost.h"
#include "widgets/DeskFont.h"

#include <QFontInfo>
#include <QSignalSpy>
#include <QTextDocument>
#include <gtest/gtest.h>

using widgets::StripLabel;

namespace {

// The leftmost column of the label's picture with any text in it, or -1 for none.
int firstInkedColumn(const QImage& image) {
    for (int x = 0; x < image.width(); ++x) {
        for (int y = 0; y < image.height(); ++y) {
            if (qAlpha(image.pixel(x, y)) > 100) {
                return x;
            }
        }
    }
    return -1;
}

QImage picture(StripLabel& label) {
    QImage image(label.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    label.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

TEST(StripLabel, captionAndHintAreKeptApart) {
    StripLabel label(QStringLiteral("CD"));
    label.setHint(QStringLiteral("Compact Disc"));
    EXPECT_EQ(label.caption(), QStringLiteral("CD"));
    EXPECT_EQ(label.hint(), QStringLiteral("Compact Disc"));
    EXPECT_EQ(label.toolTip(), QStringLiteral("Compact Disc"));
    EXPECT_EQ(label.accessibleDescription(), QStringLiteral("Compact Disc"))
        << "a screen reader tells the hint";
    label.setCaption(QStringLiteral("Drums"));
    EXPECT_EQ(label.hint(), QStringLiteral("Compact Disc"));
}

// What a tooltip shows: Qt draws one that looks like markup as rich text.
QString shownTooltip(const QString& toolTip) {
    if (!Qt::mightBeRichText(toolTip)) {
        return toolTip;
    }
    QTextDocument document;
    document.setHtml(toolTip);
    return document.toPlainText();
}

TEST(StripLabel, aHintThatLooksLikeMarkupShowsAsTyped) {
    for (const QString& typed : {QStringLiteral("<h1>Big</h1>"), QStringLiteral("<font color=red>Kick"),
                                 QStringLiteral("Bass & <i>Drums</i>")}) {
        StripLabel label(QStringLiteral("Line"));
        label.setHint(typed);
        EXPECT_EQ(shownTooltip(label.toolTip()), typed);
        EXPECT_EQ(label.hint(), typed);
        EXPECT_EQ(label.accessibleDescription(), typed);
    }
}

TEST(StripLabel, leftJustifiedTextStartsAtTheEdgeCentredTextDoesNot) {
    StripLabel label(QStringLiteral("Aux"));
    label.resize(41, 12);
    EXPECT_EQ(label.alignment(), Qt::AlignHCenter) << "labels start centred";
    const int centred = firstInkedColumn(picture(label));
    label.setAlignment(Qt::AlignLeft);
    EXPECT_EQ(label.alignment(), Qt::AlignLeft);
    const int left = firstInkedColumn(picture(label));
    EXPECT_GE(centred, 10);
    EXPECT_LE(left, 2);
}

TEST(StripLabel, aLongCaptionIsCutAtTheLabelsEdge) {
    QWidget host;
    host.resize(120, 20);
    auto* label = new StripLabel(QStringLiteral("A very long channel name"), &host);
    label->setGeometry(0, 0, 41, 12);
    label->setAlignment(Qt::AlignLeft);
    QImage image(host.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    host.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    for (int x = 41; x < image.width(); ++x) {
        for (int y = 0; y < image.height(); ++y) {
            ASSERT_EQ(qAlpha(image.pixel(x, y)), 0) << "ink at " << x << "," << y;
        }
    }
}

TEST(StripLabel, usesTheDesksSmallFontAndNeverTheFocus) {
    StripLabel label(QStringLiteral("Mic"));
    EXPECT_EQ(QFontInfo(label.font()).pixelSize(), widgets::SmallFontPixels);
    EXPECT_EQ(label.font().family(), widgets::DeskFont(9).family());
    EXPECT_EQ(label.focusPolicy(), Qt::NoFocus);
}

TEST(StripLabel, leftDoubleClickIsReported) {
    StripLabel label(QStringLiteral("Video"));
    label.resize(41, 12);
    QSignalSpy doubled(&label, &StripLabel::doubleClicked);
    QTest::mouseDClick(&label, Qt::RightButton);
    EXPECT_EQ(doubled.count(), 0);
    QTest::mouseDClick(&label, Qt::LeftButton);
    EXPECT_EQ(doubled.count(), 1);
}

} // namespace
