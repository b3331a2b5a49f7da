#pragma once

#include <QFont>
#include <QString>

namespace platform {

// Width in pixels of a text drawn in a font, as the label's own canvas measures it.
class TextMeasure {
public:
    virtual ~TextMeasure() = default;
    virtual int TextWidth(const QFont& font, const QString& text) const = 0;
};

} // namespace platform
