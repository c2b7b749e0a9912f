// SPDX-License-Identifier: MPL-2.0
// TabSheet3, "Bemutatkozás": the program's title and its maker's details.
#pragma once

#include <QWidget>

class QLabel;

namespace platform {
class UrlOpener;
}

namespace ui {

class LinkLine;

// TabSheet3, "Bemutatkozás": the program's title and its maker's details. Five of the lines
// are links that hand their address to the desktop.
class AboutPage : public QWidget {
    Q_OBJECT
public:
    AboutPage(platform::UrlOpener &opener, QWidget *parent = nullptr);

    void Label5Click();
    void Label6Click();
    void Label7Click();
    void Label8Click();
    void Label9Click();

private:
    platform::UrlOpener &m_opener;
    QLabel *Label1, *Label2, *Label3, *Label4;
    LinkLine *Label5, *Label6, *Label7, *Label8, *Label9;
    QLabel *Label13;
};

} // namespace ui
