#include "widgets/Accessible.h"

#include "desk/Strips.h"
#include "widgets/Fader.h"
#include "widgets/Knob.h"
#include "widgets/StripLabel.h"
#include "widgets/Switch.h"
#include "widgets/TextButton.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QMetaObject>
#include <cmath>

namespace widgets {

namespace {

// A slider or dial: its value, its range and a step up and down as actions, for tools that only press.
class AccessibleRange : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    using QAccessibleWidget::QAccessibleWidget;

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::ValueInterface) {
            return static_cast<QAccessibleValueInterface*>(this);
        }
        return QAccessibleWidget::interface_cast(type);
    }

    QStringList actionNames() const override {
        return QStringList{increaseAction(), decreaseAction()} + QAccessibleWidget::actionNames();
    }

    void doAction(const QString& action) override {
        if (action == increaseAction()) {
            step(1);
        } else if (action == decreaseAction()) {
            step(-1);
        } else {
            QAccessibleWidget::doAction(action);
        }
    }

    QVariant minimumStepSize() const override { return stepSize(); }

protected:
    virtual int stepSize() const { return 1; }
    void step(int direction) { setCurrentValue(currentValue().toInt() + direction * stepSize()); }
};

class AccessibleFader : public AccessibleRange {
public:
    explicit AccessibleFader(Fader* fader) : AccessibleRange(fader, QAccessible::Slider) {}

    QString text(QAccessible::Text type) const override {
        if (type == QAccessible::Value) {
            return fader()->valueText();
        }
        return AccessibleRange::text(type);
    }

    QVariant currentValue() const override { return fader()->value(); }
    // The level set from the bus is the user's: it reaches the desk as a key on the fader does.
    void setCurrentValue(const QVariant& value) override { fader()->adjust(value.toInt()); }
    QVariant minimumValue() const override { return 0; }
    QVariant maximumValue() const override { return fader()->maxValue(); }

private:
    Fader* fader() const { return static_cast<Fader*>(widget()); }
};

// The dial's value is the pan, -30 (full left) to +30 (full right), two to a frame of the knob.
class AccessibleKnob : public AccessibleRange {
public:
    explicit AccessibleKnob(Knob* knob) : AccessibleRange(knob, QAccessible::Dial) {}

    QString text(QAccessible::Text type) const override {
        if (type == QAccessible::Value) {
            return knob()->panText();
        }
        return AccessibleRange::text(type);
    }

    QVariant currentValue() const override { return desk::PanOfFrame(knob()->shownFrame()); }
    void setCurrentValue(const QVariant& value) override {
        // A pan between two frames takes the nearer one, the one towards the centre when halfway.
        const double pan = value.toDouble();
        knob()->adjust(desk::CentreFrame +
                       static_cast<int>(std::trunc(pan / 2.0 + (pan < 0 ? -0.49 : 0.49))));
    }
    QVariant minimumValue() const override { return desk::PanOfFrame(0); }
    QVariant maximumValue() const override { return desk::PanOfFrame(Knob::NumGlyphs - 1); }

protected:
    int stepSize() const override { return 2; }

private:
    Knob* knob() const { return static_cast<Knob*>(widget()); }
};

// A switch or feature button: a toggle with its checked state, and a press that clicks it as Qt's own
// buttons are clicked from the bus. Its role is the check box's: Qt's AT-SPI bridge shows a checkable
// button as a plain push button that says nothing while it is off, where a check box is heard as checked or
// not checked either way. The click runs once the bus's call has returned: the mix buttons may ask first,
// in a box of their own.
class AccessibleToggle : public QAccessibleWidget {
public:
    explicit AccessibleToggle(QAbstractButton* button) : QAccessibleWidget(button, QAccessible::CheckBox) {}

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.checkable = true;
        state.checked = button()->isChecked();
        return state;
    }

    QStringList actionNames() const override {
        return QStringList{pressAction(), toggleAction()} + QAccessibleWidget::actionNames();
    }

    void doAction(const QString& action) override {
        if (action == pressAction() || action == toggleAction()) {
            QMetaObject::invokeMethod(button(), &QAbstractButton::click, Qt::QueuedConnection);
        } else {
            QAccessibleWidget::doAction(action);
        }
    }

private:
    QAbstractButton* button() const { return static_cast<QAbstractButton*>(widget()); }
};

// A label's name is what it shows; its hint, the full name, is its description.
class AccessibleStripLabel : public QAccessibleWidget {
public:
    explicit AccessibleStripLabel(StripLabel* label) : QAccessibleWidget(label, QAccessible::StaticText) {}

    QString text(QAccessible::Text type) const override {
        if (type == QAccessible::Name) {
            return static_cast<StripLabel*>(widget())->caption();
        }
        return QAccessibleWidget::text(type);
    }
};

QAccessibleInterface* DeskControlFactory(const QString& className, QObject* object) {
    if (className == QLatin1String(Fader::staticMetaObject.className())) {
        return new AccessibleFader(static_cast<Fader*>(object));
    }
    if (className == QLatin1String(Knob::staticMetaObject.className())) {
        return new AccessibleKnob(static_cast<Knob*>(object));
    }
    if (className == QLatin1String(Switch::staticMetaObject.className()) ||
        className == QLatin1String(TextButton::staticMetaObject.className())) {
        return new AccessibleToggle(static_cast<QAbstractButton*>(object));
    }
    if (className == QLatin1String(StripLabel::staticMetaObject.className())) {
        return new AccessibleStripLabel(static_cast<StripLabel*>(object));
    }
    return nullptr;
}

} // namespace

void InstallAccessibleControls() {
    static const bool installed = [] {
        QAccessible::installFactory(DeskControlFactory);
        return true;
    }();
    (void)installed;
}

void AnnounceName(QWidget* control) {
    if (!QAccessible::isActive()) {
        return;
    }
    QAccessibleEvent event(control, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
}

} // namespace widgets
