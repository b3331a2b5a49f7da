#pragma once

#include "app/EndSignals.h"

#include <QObject>

class TfrmMain;

namespace app {

class OutsideEnd : public QObject {
    Q_OBJECT

public:
    explicit OutsideEnd(TfrmMain& desk);

private:
    EndSignals endSignals_;
};

} // namespace app
