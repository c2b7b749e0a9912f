#pragma once

#include <QWidget>

#include <vector>

class QLabel;

namespace platform {
class UrlOpener;
}

namespace ui {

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

    QLabel *Label1, *Label2, *Label3, *Label4, *Label5, *Label6, *Label7, *Label8, *Label9,
        *Label13;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Link {
        QLabel *label;
        void (AboutPage::*click)();
    };

    platform::UrlOpener &m_opener;
    std::vector<Link> m_links;
};

} // namespace ui
