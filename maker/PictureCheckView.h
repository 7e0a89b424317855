#pragma once
// A picture's thumbnail and its verdict, shown as soon as the picture is
// named: what the picture is when it suits, else what is wrong with it.
#include <string>

#include <QPixmap>
#include <QWidget>

class QLabel;

namespace maker {

class PictureCheckView : public QWidget {
public:
    explicit PictureCheckView(QWidget* parent);

    // Judges the picture at path; an empty path clears the view.
    void check(const std::string& path);

protected:
    // Sizes the thumbnail to the view's height and lays out the verdict
    // beside it.
    void resizeEvent(QResizeEvent* event) override;

private:
    QLabel* thumbnail_;
    QLabel* verdict_;
};

// A thumbnail of a picture that suits a package, or a null pixmap.
QPixmap thumbnailOf(const std::string& path, QSize size);

} // namespace maker
