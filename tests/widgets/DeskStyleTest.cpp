#include "widgets/DeskStyle.h"

#include <QIcon>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QStyleFactory>
#include <QToolButton>
#include <gtest/gtest.h>
#include <memory>

using widgets::DeskStyle;

namespace {

QImage painted(const QIcon& icon, const QRect& rect, QIcon::Mode mode, qreal ratio) {
    QImage image(QSize(48, 48) * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    icon.paint(&painter, rect, Qt::AlignCenter, mode);
    return image;
}

// The deferred icon must be indistinguishable from the style's own wherever the arrow is ever drawn.
void expectSameIcon(const QIcon& deferred, const QIcon& own) {
    ASSERT_FALSE(own.isNull());
    EXPECT_FALSE(deferred.isNull());
    EXPECT_EQ(deferred.availableSizes(), own.availableSizes());
    for (const QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled, QIcon::Active}) {
        for (const int side : {8, 12, 16, 24, 32}) {
            const QSize size(side, side);
            EXPECT_EQ(deferred.actualSize(size, mode), own.actualSize(size, mode)) << side;
            EXPECT_EQ(deferred.pixmap(size, mode).toImage(), own.pixmap(size, mode).toImage()) << side;
            EXPECT_EQ(deferred.pixmap(size, 2.0, mode).toImage(), own.pixmap(size, 2.0, mode).toImage())
                << side;
        }
        for (const QRect& rect : {QRect(0, 0, 16, 16), QRect(3, 5, 21, 14), QRect(0, 0, 48, 48)}) {
            for (const qreal ratio : {1.0, 2.0}) {
                EXPECT_EQ(painted(deferred, rect, mode, ratio), painted(own, rect, mode, ratio)) << ratio;
            }
        }
    }
}

TEST(DeskStyle, drawsTheMenuBarOverflowArrowAsItsBaseStyleDoes) {
    const DeskStyle style(QStyleFactory::create(QStringLiteral("Fusion")));
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    expectSameIcon(style.standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton),
                   fusion->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton));
}

TEST(DeskStyle, givesAnOverflowingMenuBarItsArrow) {
    DeskStyle style(QStyleFactory::create(QStringLiteral("Fusion")));
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    QMenuBar bar;
    bar.setStyle(&style);
    for (int menu = 0; menu < 12; ++menu) {
        bar.addMenu(QStringLiteral("Menu %1").arg(menu));
    }
    bar.resize(120, bar.sizeHint().height());
    bar.show();
    auto* arrow = bar.findChild<QToolButton*>(QStringLiteral("qt_menubar_ext_button"));
    ASSERT_NE(arrow, nullptr);
    EXPECT_TRUE(arrow->isVisible());
    expectSameIcon(arrow->icon(), fusion->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton));
}

TEST(DeskStyle, answersEveryOtherIconAsItsBaseStyle) {
    const DeskStyle style(QStyleFactory::create(QStringLiteral("Fusion")));
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    for (const QStyle::StandardPixmap which : {QStyle::SP_MessageBoxWarning, QStyle::SP_MessageBoxCritical,
                                               QStyle::SP_ToolBarVerticalExtensionButton}) {
        EXPECT_EQ(style.standardIcon(which).pixmap(32).toImage(),
                  fusion->standardIcon(which).pixmap(32).toImage());
    }
}

} // namespace
