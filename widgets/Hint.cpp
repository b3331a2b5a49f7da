#include "widgets/Hint.h"

#include <QString>
#include <QTextDocument>
#include <QWidget>

namespace widgets {

void setHint(QWidget* widget, const QString& hint) {
    // A hint is plain text, and may be a name the user typed: a tooltip that looks like markup would be
    // drawn as markup, so such a hint goes to the tooltip escaped.
    widget->setToolTip(Qt::mightBeRichText(hint) ? Qt::convertFromPlainText(hint, Qt::WhiteSpaceNoWrap)
                                                 : hint);
    widget->setAccessibleDescription(hint);
}

} // namespace widgets
