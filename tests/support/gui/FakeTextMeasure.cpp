#include "support/gui/FakeTextMeasure.h"

int FakeTextMeasure::TextWidth(const QFont&, const QString& text) const {
    ++calls_;
    const auto found = widths_.constFind(text);
    if (found != widths_.constEnd()) {
        return found.value();
    }
    return kPixelsPerCharacter * static_cast<int>(text.size());
}
