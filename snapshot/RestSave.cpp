#include "snapshot/RestSave.h"

#include "codec/Ac97.h"

namespace snapshot {

RestSave::RestSave(std::function<void()> save, QObject* parent) : QObject(parent), save_(std::move(save)) {
    timer_.setSingleShot(true);
    timer_.setInterval(kRestMs);
    connect(&timer_, &QTimer::timeout, this, [this] { save_(); });
    Ac97::SetWriteObserver([this] { Changed(); });
}

RestSave::~RestSave() {
    Ac97::SetWriteObserver({});
}

void RestSave::Changed() {
    timer_.start();
}

} // namespace snapshot
