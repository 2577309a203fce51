// The help page's yardstick: a bare Qt Widgets program whose window opens a modal dialog with a
// text view, showing the next of three short pages, on every key pressed in it; the dialog closes
// itself once it has been painted.
#include <QApplication>
#include <QDialog>
#include <QTextEdit>
#include <QTimer>
#include <QWidget>

namespace {

class Host : public QWidget {
 public:
  Host() : dialog_(this), text_(&dialog_) {
    resize(800, 600);
    dialog_.resize(391, 380);
    text_.setGeometry(10, 10, 371, 301);
    text_.setReadOnly(true);
    dialog_.installEventFilter(this);
  }

 protected:
  void keyPressEvent(QKeyEvent*) override {
    const QString pages[] = {QStringLiteral("<p>Первая страница</p>"),
                             QStringLiteral("<p>Вторая страница</p>"),
                             QStringLiteral("<p>Третья страница</p>")};
    index_ = (index_ + 1) % 3;
    dialog_.setWindowTitle(QStringLiteral("Справка"));
    text_.setHtml(pages[index_]);
    dialog_.exec();
    activateWindow();  // on an X server without a window manager nothing else gives it back
  }
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint && dialog_.isVisible() && !closing_) {
      closing_ = true;
      // After the whole window has been painted and flushed: the next turn of the loop.
      QTimer::singleShot(0, &dialog_, [this] {
        closing_ = false;
        dialog_.done(0);
      });
    }
    return false;
  }

 private:
  QDialog dialog_;
  QTextEdit text_;
  int index_ = 0;
  bool closing_ = false;
};

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  Host host;
  host.setWindowTitle(QStringLiteral("bare dialog"));
  host.move(0, 0);
  host.show();
  host.activateWindow();
  return QApplication::exec();
}
