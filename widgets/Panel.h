#pragma once

#include <QWidget>

namespace widgets {

// The background picture of a channel strip (78 x 309 artwork drawn from its left edge, cut at the
// panel's width). Panels take no input.
class Panel : public QWidget {
    Q_OBJECT

public:
    enum class Kind { Full, Mic, Output };

    Panel(Kind kind, QWidget* parent = nullptr);
    Kind kind() const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Kind kind_;
};

} // namespace widgets
