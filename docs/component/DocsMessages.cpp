/*
 * Routes message-sink texts to an error box.
 */
#include "docs/component/DocsMessages.h"

#include <QApplication>

#include "objects/MessageSink.h"
#include "platform/MessageBox.h"

void InstallDocsMessageBox(const QString& caption) {
  // The caption is copied because the handler outlives this call.
  Classes::SetMessageHandler([caption](const QString& text) {
    ShowErrorBox(QApplication::activeWindow(), caption, text);
  });
}
