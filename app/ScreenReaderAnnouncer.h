#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <string_view>

#include "logic/Announcer.h"

class QAccessibleInterface;
class QTimer;
class QWidget;

// The main window's announcer: a screen reader speaks each message while the keyboard focus
// stays where it is. Qt 6.4 has no announcement event, but a screen reader (Orca) speaks an
// object of the notification role each time it is shown: the window holds a status bar of no
// size with one notification in it, a message becomes the notification's name, and the
// notification is hidden and shown again. Neither covers a pixel, with or without a screen
// reader. (Where Qt has QAccessibleAnnouncementEvent, it can take this class's place.)
//
// Messages of one moment are spoken together (see TAnnouncementQueue). While the window is not
// active, and for a moment after it became active again (a dialog has just closed), they wait,
// so that the screen reader's words for the focus that comes back do not cut them short.
class TScreenReaderAnnouncer : public QObject, public figuron::TAnnouncer {
  Q_OBJECT

 public:
  explicit TScreenReaderAnnouncer(QWidget* window);

  void Announce(std::string_view text) override;

  // The last message handed to the screen reader.
  QString LastMessage() const { return last_; }
  QWidget* Notification() const { return notification_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Flush();

  QWidget* window_;
  QWidget* bar_;
  QWidget* notification_;
  QTimer* timer_;
  QElapsedTimer active_since_;
  QElapsedTimer waiting_since_;
  figuron::TAnnouncementQueue queue_;
  QString last_;
};

// The accessible interfaces of the announcer's status bar and notification, for Qt's factory
// list: nullptr for every other object.
QAccessibleInterface* AnnouncerAccessible(const QString& key, QObject* object);
