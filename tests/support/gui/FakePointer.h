#pragma once

#include "platform/gui/Pointer.h"

#include <QPoint>
#include <vector>

// A pointer the test positions by hand. It records every MoveTo and keeps the hide depth, so a test can
// check that every Hide was matched by a Show. A move also sets the position, as the real pointer would,
// unless CanMove is false.
class FakePointer : public platform::Pointer {
public:
    void Hide() override {
        ++hideCalls_;
        ++hiddenDepth_;
    }
    void Show() override {
        ++showCalls_;
        --hiddenDepth_;
    }
    QPoint Position() const override { return position_; }
    void MoveTo(QPoint screenPosition) override;
    bool CanMove() const override { return canMove_; }

    void SetPosition(QPoint position) { position_ = position; }
    void SetCanMove(bool canMove) { canMove_ = canMove; }

    // Hides minus shows: 0 when balanced, negative when a Show came without a Hide.
    int HiddenDepth() const { return hiddenDepth_; }
    bool IsHidden() const { return hiddenDepth_ > 0; }
    int HideCalls() const { return hideCalls_; }
    int ShowCalls() const { return showCalls_; }
    // Every MoveTo asked for, including those ignored because the pointer cannot move.
    const std::vector<QPoint>& Moves() const { return moves_; }

private:
    QPoint position_;
    bool canMove_ = true;
    int hiddenDepth_ = 0;
    int hideCalls_ = 0;
    int showCalls_ = 0;
    std::vector<QPoint> moves_;
};
