#include "widgets/Hint.h"

#include <QString>
#include <QWidget>

namespace widgets {

void setHint(QWidget* widget, const QString& hint) {
    widget->setToolTip(hint);
    widget->setAccessibleDescription(hint);
}

} // namespace widgets
