#pragma once

#include <QString>
#include <QWidget>

namespace widgets {

// A strip's name plate: transparent, light grey text in the desk's small font, left-justified or centred,
// cut off at the label's edge. The hint (tooltip and accessible description) is kept separately from the
// caption, which is the label's accessible name.
class StripLabel : public QWidget {
    Q_OBJECT

public:
    explicit StripLabel(const QString& caption, QWidget* parent = nullptr);

    QString caption() const;
    void setCaption(const QString& caption);
    QString hint() const;
    void setHint(const QString& hint);
    Qt::Alignment alignment() const; // Qt::AlignLeft or Qt::AlignHCenter
    void setAlignment(Qt::Alignment alignment);

    QSize sizeHint() const override;

signals:
    void doubleClicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    QString caption_;
    Qt::Alignment alignment_ = Qt::AlignHCenter;
};

} // namespace widgets
