#pragma once

#include "widgets/Switch.h"

#include <QSize>

class QPainter;
class QRectF;

namespace widgets {

// The natural size of a switch picture: the mute button is one pixel wider than the others.
QSize switchArtSize(Switch::Kind kind);

// A round push button with its letter (M, S, R or B) in a recessed socket: grey when off; lit red, or
// green for solo, when on. The corners outside the socket stay transparent.
void paintSwitch(QPainter* painter, const QRectF& rect, Switch::Kind kind, bool on);

} // namespace widgets
