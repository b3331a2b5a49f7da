#include "shell/WindowPlace.h"

#include <QGuiApplication>
#include <QRegion>
#include <QScreen>
#include <algorithm>
#include <limits>

namespace shell {
namespace {

std::optional<bool> testingAnswer;
std::optional<bool> testingSeen;

qint64 OverlapOf(const QRect& a, const QRect& b) {
    const QRect common = a.intersected(b);
    return common.isEmpty() ? 0 : qint64(common.width()) * common.height();
}

// Squared length of the shortest line between two rectangles that do not overlap.
qint64 GapBetween(const QRect& a, const QRect& b) {
    const qint64 dx = std::max({qint64(0), qint64(b.left()) - a.right(), qint64(a.left()) - b.right()});
    const qint64 dy = std::max({qint64(0), qint64(b.top()) - a.bottom(), qint64(a.top()) - b.bottom()});
    return dx * dx + dy * dy;
}

const QRect& NearestArea(const QRect& frame, const QList<QRect>& areas) {
    const QRect* nearest = &areas.front();
    qint64 bestOverlap = 0;
    qint64 bestGap = std::numeric_limits<qint64>::max();
    for (const QRect& area : areas) {
        const qint64 overlap = OverlapOf(frame, area);
        const qint64 gap = GapBetween(frame, area);
        if (overlap > bestOverlap || (bestOverlap == 0 && overlap == 0 && gap < bestGap)) {
            nearest = &area;
            bestOverlap = overlap;
            bestGap = gap;
        }
    }
    return *nearest;
}

// The start of a span of `length` moved as little as possible to lie within [first, first + room); a span
// longer than the room starts where the room does.
int Within(int start, int length, int first, int room) {
    return std::max(first, std::min(start, first + room - length));
}

} // namespace

QPoint CentredIn(const QRect& area, const QSize& frameSize) {
    return area.topLeft() +
           QPoint((area.width() - frameSize.width()) / 2, (area.height() - frameSize.height()) / 2);
}

QPoint FitOnScreens(const QRect& frame, const QList<QRect>& areas) {
    if (areas.isEmpty()) {
        return frame.topLeft();
    }
    QRegion desktop;
    for (const QRect& area : areas) {
        desktop += area;
    }
    if (QRegion(frame).subtracted(desktop).isEmpty()) {
        return frame.topLeft();
    }
    const QRect& area = NearestArea(frame, areas);
    return {Within(frame.left(), frame.width(), area.left(), area.width()),
            Within(frame.top(), frame.height(), area.top(), area.height())};
}

QList<QRect> ScreenAreas() {
    QList<QRect> areas;
    const auto screens = QGuiApplication::screens();
    for (const QScreen* screen : screens) {
        areas.append(screen->availableGeometry());
    }
    return areas;
}

bool ProgramPlacesWindows(QStringView platformName) {
    // "wayland", and the plugin's variants such as "wayland-egl".
    return !platformName.startsWith(u"wayland");
}

bool ProgramPlacesWindows() {
    if (testingAnswer) {
        return *testingAnswer;
    }
    return ProgramPlacesWindows(QGuiApplication::platformName());
}

void SetProgramPlacesWindowsForTesting(std::optional<bool> places) {
    testingAnswer = places;
}

bool WindowsSeen(QStringView platformName) {
    return platformName != u"offscreen" && platformName != u"minimal";
}

bool WindowsSeen() {
    if (testingSeen) {
        return *testingSeen;
    }
    return WindowsSeen(QGuiApplication::platformName());
}

void SetWindowsSeenForTesting(std::optional<bool> seen) {
    testingSeen = seen;
}

} // namespace shell
