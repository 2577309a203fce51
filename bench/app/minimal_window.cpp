// The start-up yardstick: a bare Qt Widgets program that opens one 792 x 554 window, nothing else.
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QWidget window;
  window.resize(792, 554);
  window.show();
  return QApplication::exec();
}
