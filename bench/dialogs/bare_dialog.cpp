// The help page's yardstick: a bare Qt Widgets program whose window, on F1, opens a modal dialog
// of the help dialog's size with a text view and an "ОК" button, showing the page given as an HTML
// file (the benchmark writes there the page the trainer shows), loaded anew at every opening;
// Enter closes it.
//
//   bare_dialog page.html
#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QKeyEvent>
#include <QPushButton>
#include <QTextEdit>
#include <QWidget>

namespace {

class Host : public QWidget {
 public:
  explicit Host(QString page) : page_(std::move(page)), dialog_(this), text_(&dialog_) {
    resize(800, 600);
    dialog_.setFixedSize(391, 380);
    dialog_.setWindowTitle(QStringLiteral("Справка"));
    text_.setGeometry(10, 10, 371, 301);
    text_.setReadOnly(true);
    auto* ok = new QPushButton(QStringLiteral("ОК"), &dialog_);
    ok->setGeometry(125, 325, 150, 40);
    ok->setDefault(true);
    QObject::connect(ok, &QPushButton::clicked, &dialog_, &QDialog::accept);
  }

 protected:
  void keyPressEvent(QKeyEvent* event) override {
    if (event->key() != Qt::Key_F1) return;
    text_.setHtml(page_);
    text_.setFocus();
    dialog_.exec();
    activateWindow();  // on an X server without a window manager nothing else gives it back
  }

 private:
  QString page_;
  QDialog dialog_;
  QTextEdit text_;
};

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QFile file(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString());
  if (!file.open(QIODevice::ReadOnly)) return 2;
  Host host(QString::fromUtf8(file.readAll()));
  host.setWindowTitle(QStringLiteral("bare dialog"));
  host.move(0, 0);
  host.show();
  host.activateWindow();
  return QApplication::exec();
}
