#include "objects/MessageSink.h"

#include <QtGlobal>

namespace {

Classes::MessageHandler& Handler() {
  static Classes::MessageHandler handler;
  return handler;
}

}  // namespace

namespace Classes {

void ShowMessage(const QString& text) {
  if (Handler())
    Handler()(text);
  else
    qWarning("%s", qUtf8Printable(text));
}

MessageHandler SetMessageHandler(MessageHandler handler) {
  MessageHandler previous = std::move(Handler());
  Handler() = std::move(handler);
  return previous;
}

}  // namespace Classes
