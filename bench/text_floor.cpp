// The text floor of bench/time_to_window: the least a Qt Widgets window with text costs, a main window of the
// desk's size with a menu bar of two menus and eight labels, started the way Orvalo starts. Orvalo's time to
// a mapped window is measured against it, on the same display and bus, in the same run.

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QString>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Text floor"));
    QMenu* file = window.menuBar()->addMenu(QStringLiteral("&File"));
    for (const char* command :
         {"&Default", "&Open Snapshot...", "&Save Snapshot", "Save Snapshot &As...", "E&xit"}) {
        file->addAction(QString::fromLatin1(command));
    }
    window.menuBar()->addMenu(QStringLiteral("&Help"))->addAction(QStringLiteral("&About..."));
    auto* labels = new QWidget(&window);
    const char* names[] = {"Line", "CD", "Aux", "Video", "Mic", "Emu Out", "Emu In", "Line Out"};
    int x = 8;
    for (const char* name : names) {
        auto* label = new QLabel(QString::fromLatin1(name), labels);
        label->setGeometry(x, 300, 56, 16);
        x += 58;
    }
    window.setCentralWidget(labels);
    window.setFixedSize(476, 350);
    window.show();
    return QApplication::exec();
}
