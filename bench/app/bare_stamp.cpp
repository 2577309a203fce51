// The stamp's yardstick: a bare Qt Widgets program with one 501 x 434 window that keeps one image
// and, on every click, XORs a filled 200 x 200 circle centred on the click into it and repaints
// that box, nothing else.
#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QWidget>

namespace {

class BareStamp : public QWidget {
 public:
  BareStamp() : image_(501, 434, QImage::Format_RGB32) {
    image_.fill(QColor(191, 191, 64));
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFixedSize(image_.size());
  }

 protected:
  void mouseReleaseEvent(QMouseEvent* event) override {
    const QRect box(event->position().toPoint() - QPoint(100, 100), QSize(200, 200));
    {
      QPainter painter(&image_);
      painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
      painter.setPen(Qt::NoPen);
      painter.setBrush(QColor(0, 0, 255));
      painter.drawEllipse(box);
    }
    update(box);
  }
  void paintEvent(QPaintEvent* event) override {
    QPainter(this).drawImage(event->rect().topLeft(), image_, event->rect());
  }

 private:
  QImage image_;
};

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  BareStamp stamp;
  stamp.setWindowTitle(QStringLiteral("bare stamp"));
  stamp.move(0, 0);
  stamp.show();
  return QApplication::exec();
}
