#include "platform/gui/QtTextMeasure.h"

#include <QFontMetrics>

namespace platform {

int QtTextMeasure::TextWidth(const QFont& font, const QString& text) const {
    return QFontMetrics(font).horizontalAdvance(text);
}

} // namespace platform
