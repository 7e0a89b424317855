// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A message as the game's message window will show it, page by page: the
// game's paging, page size and font, with arrows to turn the pages.
#include <string>
#include <vector>

#include <QWidget>

class QLabel;
class QPushButton;

namespace maker {

class MessagePreview : public QWidget {
    Q_OBJECT

public:
    explicit MessagePreview(QWidget* parent);

    // Shows the message's first page.
    void setMessage(const std::string& message);
    void showPage(int page);

    const std::vector<std::string>& pages() const { return pages_; }
    int page() const { return page_; }
    // The font the pages are drawn in: the game's.
    static QFont gameFont();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void render();

    QLabel* canvas_;
    QPushButton* previous_;
    QPushButton* next_;
    QLabel* number_;
    std::vector<std::string> pages_;
    std::string problem_;
    int page_ = 0;
};

} // namespace maker
