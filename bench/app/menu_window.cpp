// The start-up and idle yardstick closest to the trainer: a bare Qt Widgets program with one
// window of a 792 x 554 client area under a menu bar, holding Cyrillic labels and buttons in the
// trainer's two fonts (Liberation Mono bold at 19 pixels, Liberation Sans at 11 pixels), nothing
// else.
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>

namespace {

// Sized in pixels rather than points, so the text takes the same room whatever resolution the X
// server reports.
QFont PixelFont(const char* family, int pixels, bool bold) {
  QFont font(QString::fromLatin1(family));
  font.setPixelSize(pixels);
  font.setBold(bold);
  return font;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QMainWindow window;
  // The idle benchmark waits for a window with exactly this title; with another one it gives up as
  // "not ready".
  window.setWindowTitle(QStringLiteral("menu window"));
  window.setFont(PixelFont("Liberation Sans", 11, false));
  // An item whose first character is '-' becomes a separator, so a caption cannot begin with a
  // hyphen.
  const auto menu = [&window](const char* title, std::initializer_list<const char*> items) {
    QMenu* menu = window.menuBar()->addMenu(QString::fromUtf8(title));
    for (const char* item : items) {
      if (item[0] == '-') {
        menu->addSeparator();
      } else {
        menu->addAction(QString::fromUtf8(item));
      }
    }
  };
  menu("Настройка", {"Учебный режим", "Очистить", "Готово", "-", "Звук включен", "Выход"});
  menu("Справка", {"Методические указания", "Справка", "-", "О программе"});

  // Made without a parent; setCentralWidget below hands it to the window, which then deletes it
  // and its children.
  auto* client = new QWidget;
  // The width also has to stay at 700 or more, or the start-up benchmark does not take this for
  // the main window.
  client->setFixedSize(792, 554);
  const QFont big = PixelFont("Liberation Mono", 19, true);
  struct Control {
    const char* caption;
    int left, top, width, height;
    bool button;
  };
  const Control controls[] = {
      {"ИЛИ", 103, 3, 92, 30, true},
      {"И", 207, 3, 72, 30, true},
      {"НЕ", 291, 3, 82, 30, true},
      {"Исключающее ИЛИ", 385, 3, 222, 30, true},
      {"00:00", 669, 73, 80, 20, false},
      {"Время", 668, 103, 81, 20, false},
      {"Подсказка", 633, 138, 150, 40, true},
      {"Свободный режим", 630, 193, 155, 81, false},
      {"Начать игру", 632, 294, 150, 40, true},
      {"Очистить", 632, 434, 150, 40, true},
      {"Готово", 632, 484, 150, 40, true},
  };
  for (const Control& c : controls) {
    // The casts give both branches one type, since neither pointer converts to the other.
    QWidget* control = c.button ? static_cast<QWidget*>(new QPushButton(client))
                                : static_cast<QWidget*>(new QLabel(client));
    const QString caption = QString::fromUtf8(c.caption);
    if (auto* button = qobject_cast<QPushButton*>(control)) button->setText(caption);
    if (auto* label = qobject_cast<QLabel*>(control)) {
      label->setText(caption);
      // "Свободный режим" needs this: 15 characters of about 11.4 pixels make 171, more than its
      // 155, so it breaks into two lines.
      label->setWordWrap(true);
      label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    }
    control->setFont(big);
    control->setGeometry(c.left, c.top, c.width, c.height);
  }
  // Given no font of its own, it inherits the window's small one.
  auto* note = new QLabel(QStringLiteral("Рабочее поле"), client);
  note->setGeometry(106, 50, 501, 20);
  window.setCentralWidget(client);
  window.show();
  return QApplication::exec();
}
