#pragma once

#include <QProxyStyle>

namespace widgets {

// The application's style: the one Qt chose (or the user asked for), drawing exactly as it does, except
// that the menu bar's overflow arrow is read only when it is first drawn. Every menu bar makes its
// overflow button, hidden, when it is created, and the style's icon for it is a set of image files
// whose first reading makes Qt load every image format plugin to sniff them. The desk's menu bar never
// overflows, so a start-up pays that for a picture nobody sees.
class DeskStyle : public QProxyStyle {
public:
    // Takes ownership of `base`.
    explicit DeskStyle(QStyle* base);

    QIcon standardIcon(StandardPixmap standardIcon, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;
};

} // namespace widgets
