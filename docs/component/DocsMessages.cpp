#include "docs/component/DocsMessages.h"

#include <QApplication>

#include "docs/objects/MessageSink.h"
#include "platform/MessageBox.h"

void InstallDocsMessageBox() {
  Classes::SetMessageHandler([](const QString& text) {
    ShowErrorBox(QApplication::activeWindow(), QApplication::applicationDisplayName(), text);
  });
}
