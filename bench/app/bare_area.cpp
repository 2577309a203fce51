// The working area's yardstick: a bare Qt Widgets program with one 501 x 434 window that repaints
// all of itself from one image on every pointer move, nothing else.
#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QWidget>

namespace {

class BareArea : public QWidget {
 public:
  BareArea() : image_(501, 434, QImage::Format_RGB32) {
    image_.fill(QColor(191, 191, 64));
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    setFixedSize(image_.size());
  }

 protected:
  void mouseMoveEvent(QMouseEvent*) override { update(); }
  void paintEvent(QPaintEvent*) override { QPainter(this).drawImage(0, 0, image_); }

 private:
  QImage image_;
};

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  BareArea area;
  area.setWindowTitle(QStringLiteral("bare area"));
  area.move(0, 0);
  area.show();
  return QApplication::exec();
}
