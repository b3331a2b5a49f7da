#pragma once

#include <QAction>
#include <QMenu>
#include <QWidget>
#include <gtest/gtest.h>

// A menu item or menu of the window by its object name, as a user reaches it through the menu bar; a test
// that names one the window lacks fails where it asks.
inline QAction* MenuAction(const QWidget& window, const char* name) {
    auto* action = window.findChild<QAction*>(QLatin1String(name));
    EXPECT_NE(action, nullptr) << "no action " << name;
    return action;
}

inline QMenu* MenuNamed(const QWidget& window, const char* name) {
    auto* menu = window.findChild<QMenu*>(QLatin1String(name));
    EXPECT_NE(menu, nullptr) << "no menu " << name;
    return menu;
}

// Chooses a menu item as a user does, through its action; an item the window lacks or greys fails here.
inline void ChooseMenuItem(const QWidget& window, const char* name) {
    QAction* action = MenuAction(window, name);
    ASSERT_NE(action, nullptr);
    ASSERT_TRUE(action->isEnabled()) << name << " is greyed";
    action->trigger();
}
