#pragma once

class QString;
class QWidget;

namespace widgets {

// A control's hint is both its tooltip and its accessible description, so a screen reader tells what the
// pointer would show; the accessible name says which strip and which control it is. The tooltip shows the
// hint as written, markup and all.
void setHint(QWidget* widget, const QString& hint);

} // namespace widgets
