#pragma once

#include <QStringList>
#include <functional>
#include <initializer_list>
#include <string>
#include <utility>

#include "docs/DocListHost.h"
#include "objects/MessageSink.h"

// What the document tests share: a recording owner, a message capture and the error text of an
// action.
namespace docstest {

// The message of the library error `action` raises, or "(nothing raised)".
inline std::string Raised(const std::function<void()>& action) {
  try {
    action();
  } catch (const Exception& e) {
    return e.Message().toStdString();
  }
  return "(nothing raised)";
}

// A page's label in logs: its title, or "#<index>" while it has none.
inline QString Label(const TDoc* doc) {
  if (!doc) return QStringLiteral("none");
  return doc->Title().isEmpty() ? QStringLiteral("#%1").arg(doc->Index()) : doc->Title();
}

// A document component stand-in that logs what its list tells it, in order.
class RecordingDocs : public TDocListHost {
 public:
  explicit RecordingDocs(QObject* form = nullptr) : TDocListHost(form) {
    setObjectName(QStringLiteral("Docs1"));
  }
  ~RecordingDocs() override { on_deleted = nullptr; }

  void DocInserted(TDoc* parent, TDoc* doc) override {
    log << QStringLiteral("inserted %1 under %2").arg(Label(doc), Label(parent));
  }
  void DocChanged(TDoc* doc) override { log << QStringLiteral("changed ") + Label(doc); }
  void DocDeleted(TDoc* doc) override {
    log << QStringLiteral("deleted ") + Label(doc);
    if (on_deleted) on_deleted(doc);
  }
  void DocSelected(TDoc* doc) override { log << QStringLiteral("selected ") + Label(doc); }

  // Pages with these titles and requested levels, added at the end; the log starts afresh.
  void Build(std::initializer_list<std::pair<const char*, int>> pages) {
    for (const auto& [title, level] : pages)
      DocList()->AddDoc(level)->SetTitle(QLatin1String(title));
    log.clear();
  }
  TDoc* Page(const char* title) const {
    for (int i = 0; i < DocList()->Count(); ++i)
      if (DocList()->Items(i)->Title() == QLatin1String(title)) return DocList()->Items(i);
    return nullptr;
  }
  // "A0 B1 …": every page's title and level.
  std::string Outline() const {
    QStringList parts;
    for (int i = 0; i < DocList()->Count(); ++i)
      parts << Label(DocList()->Items(i)) + QString::number(DocList()->Items(i)->Level());
    return parts.join(QLatin1Char(' ')).toStdString();
  }
  std::string History() const {
    QStringList parts;
    for (const TDoc* doc : DocList()->History()) parts << Label(doc);
    return parts.join(QLatin1Char(' ')).toStdString();
  }
  std::string Log() const { return log.join(QStringLiteral(", ")).toStdString(); }

  QStringList log;
  std::function<void(TDoc*)> on_deleted;
};

// Collects what the components show as messages while it lives.
class MessageCapture {
 public:
  MessageCapture()
      : previous_(Classes::SetMessageHandler([this](const QString& text) { shown << text; })) {}
  ~MessageCapture() { Classes::SetMessageHandler(std::move(previous_)); }
  QStringList shown;

 private:
  Classes::MessageHandler previous_;
};

}  // namespace docstest
