#pragma once

class QWidget;

// The desk's own controls answer the accessibility bus as the standard controls they resemble: a fader is
// a slider with its level, a knob a dial with its pan, a switch or feature button a toggle button with a
// press action, a strip label a label. What the bus sets or presses reaches the desk exactly as the user's
// own input does.
namespace widgets {

// Installs the interfaces of the desk's controls with Qt's accessibility; every control's constructor calls
// it, so the interfaces are in place before anything can ask for one. Later calls do nothing.
void InstallAccessibleControls();

// Announces a new name of a strip label, whoever gave it (the user, a snapshot). It returns at once while
// no assistive tool listens. Qt's slider and button announce their own values and checked states.
void AnnounceName(QWidget* control);

} // namespace widgets
