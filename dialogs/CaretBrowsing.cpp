#include "dialogs/CaretBrowsing.h"

#include <QEvent>
#include <QKeyEvent>
#include <QTextEdit>

namespace {

// Shows the caret at the first key the view takes, hides it again when the view is hidden.
class TCaretCue : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    auto* view = static_cast<QTextEdit*>(watched);
    if (event->type() == QEvent::KeyPress && view->cursorWidth() == 0) {
      const int key = static_cast<QKeyEvent*>(event)->key();
      if (key != Qt::Key_Return && key != Qt::Key_Enter && key != Qt::Key_Escape &&
          key != Qt::Key_Tab && key != Qt::Key_Backtab)
        view->setCursorWidth(1);
    }
    if (event->type() == QEvent::Hide) view->setCursorWidth(0);
    return QObject::eventFilter(watched, event);
  }
};

}  // namespace

void EnableCaretBrowsing(QTextEdit* view) {
  view->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  view->setCursorWidth(0);
  view->installEventFilter(new TCaretCue(view));
}
