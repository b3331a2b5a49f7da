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

// Announcements of changes made to a control, whoever made them (the user, the desk following the card, a
// snapshot). Each one returns at once while no assistive tool listens, so the desk's busy paths pay
// nothing for them.
void AnnounceValue(QWidget* control, int value);
void AnnounceName(QWidget* control);

} // namespace widgets
