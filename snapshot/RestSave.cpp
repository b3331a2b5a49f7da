#include "snapshot/RestSave.h"

#include "desk/Desk.h"

namespace snapshot {

RestSave::RestSave(desk::Desk& desk, std::function<void()> save, QObject* parent)
    : QObject(parent), save_(std::move(save)), timer_(this) {
    timer_.setObjectName(QStringLiteral("restTimer"));
    timer_.setSingleShot(true);
    timer_.setInterval(kRestMs);
    connect(&timer_, &QTimer::timeout, this, [this] { save_(); });
    connect(&desk, &desk::Desk::changed, this, &RestSave::Changed);
}

void RestSave::Changed() {
    timer_.start();
}

} // namespace snapshot
