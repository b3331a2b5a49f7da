#pragma once

#include "platform/gui/TextMeasure.h"

namespace platform {

class QtTextMeasure : public TextMeasure {
public:
    int TextWidth(const QFont& font, const QString& text) const override;
};

} // namespace platform
