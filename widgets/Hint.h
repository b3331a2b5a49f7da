#pragma once

class QString;
class QWidget;

namespace widgets {

// A control's hint is both its tooltip and its accessible name, so a screen reader announces what the
// pointer would show.
void setHint(QWidget* widget, const QString& hint);

} // namespace widgets
