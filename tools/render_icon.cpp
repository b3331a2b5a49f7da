// Renders the program icon's vector drawing into a square PNG for the desktop's icon theme, through Qt's SVG
// image plugin, which draws the icon inside the program too, so every size looks as the window's own icon.

#include <QImage>
#include <QImageReader>
#include <QString>
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fputs("usage: render_icon DRAWING.svg SIZE OUTPUT.png\n", stderr);
        return 2;
    }
    QImageReader drawing{QString::fromLocal8Bit(argv[1])};
    const int size = std::atoi(argv[2]);
    if (size <= 0) {
        std::fprintf(stderr, "render_icon: cannot render %s at %s pixels\n", argv[1], argv[2]);
        return 1;
    }
    drawing.setScaledSize(QSize(size, size));
    const QImage image = drawing.read();
    if (image.isNull()) {
        std::fprintf(stderr, "render_icon: cannot render %s at %s pixels\n", argv[1], argv[2]);
        return 1;
    }
    if (!image.save(QString::fromLocal8Bit(argv[3]), "PNG")) {
        std::fprintf(stderr, "render_icon: cannot write %s\n", argv[3]);
        return 1;
    }
    return 0;
}
