#pragma once

#include "platform/gui/TextMeasure.h"

#include <QHash>
#include <QString>

// Text widths a test controls. A text given a width with SetWidth measures that; any other text measures
// kPixelsPerCharacter for each UTF-16 unit, whatever the font, so widths are the same on every machine.
class FakeTextMeasure : public platform::TextMeasure {
public:
    static constexpr int kPixelsPerCharacter = 5;

    int TextWidth(const QFont& font, const QString& text) const override;

    void SetWidth(const QString& text, int width) { widths_.insert(text, width); }
    int Calls() const { return calls_; }

private:
    QHash<QString, int> widths_;
    mutable int calls_ = 0;
};
