#pragma once

#include <QString>
#include <functional>

// Where the components show a message to the user (the class library's ShowMessage). The front
// end installs a message box; without one the text goes to Qt's warning output.
namespace Classes {

using MessageHandler = std::function<void(const QString& text)>;

void ShowMessage(const QString& text);
// Installs `handler` (none: the warning output) and returns the one it replaces.
MessageHandler SetMessageHandler(MessageHandler handler);

}  // namespace Classes
