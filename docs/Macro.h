#pragma once

#include <QObject>
#include <QString>

#include "docs/FilerSup.h"
#include "docs/objects/Collection.h"

// Macros attached to a page: the live form (TMacro, steps resolved against the form) and the
// stored form (TFilerMacro, steps as plain texts). A page owns four live macros, its stored form
// four stored ones; both convert into each other step by step.

namespace Macro {
Q_NAMESPACE

// The command of a step, stored by name.
enum TMacroCmd : quint8 {
  mcNotify,
  mcExecute,
  mcSelect,
  mcMouseToControl,
  mcMouseToPoint,
  mcMouseDown,
  mcMouseUp,
  mcSleep,
  mcRepaint,
};
Q_ENUM_NS(TMacroCmd)

}  // namespace Macro

using Macro::TMacroCmd;

// Raised by Run for a step that cannot run.
class EInvalidArgument : public Exception {
  using Exception::Exception;
};

// One live step.
class TMacroItem : public TOwnedObjectCollectionItem {
  Q_OBJECT

 public:
  explicit TMacroItem(TCollection* collection) : TOwnedObjectCollectionItem(collection) {}

  // Performs the step without checking it.
  virtual void Execute() {}
  // Re-resolves and checks the step, performs it when it passes; tells whether it passed.
  virtual bool TryExecute() { return false; }
};

// A live macro: an owned collection of steps; pages type their macros with this class.
class TCustomMacro : public TOwnedObjectCollection {
  Q_OBJECT

 public:
  explicit TCustomMacro(QObject* owner)
      : TOwnedObjectCollection(owner, &TCollection::Make<TMacroItem>) {}
  TMacroItem* Items(int index) const { return static_cast<TMacroItem*>(TCollection::Items(index)); }

  // Performs the steps in order; the first that cannot run raises EInvalidArgument "Invalid
  // argument in macro <name path> on line <index>.", the steps before it staying performed.
  void Run();
};

class TMacro : public TCustomMacro {
  Q_OBJECT

 public:
  explicit TMacro(QObject* owner) : TCustomMacro(owner) {}
};

// One stored step: its command and at most the one parameter the command uses. Writing Cmd
// decides which parameter is stored; it changes nothing else.
class TFilerMacroItem : public TCollectionItem {
  Q_OBJECT
  Q_PROPERTY(Macro::TMacroCmd Cmd READ Cmd WRITE SetCmd)
  Q_PROPERTY(QString Control READ Control WRITE SetControl)
  Q_PROPERTY(uint mSeconds READ mSeconds WRITE SetmSeconds)
  Q_PROPERTY(QString Method READ Method WRITE SetMethod)
  Q_PROPERTY(QString Point READ Point WRITE SetPoint)
  Q_PROPERTY(int SelectDocIndex READ SelectDocIndex WRITE SetSelectDocIndex)
  Q_PROPERTY(QString Notify READ Notify WRITE SetNotify)

 public:
  explicit TFilerMacroItem(TCollection* collection) : TCollectionItem(collection) {}

  TMacroCmd Cmd() const { return cmd_; }
  void SetCmd(TMacroCmd cmd);
  const QString& Control() const { return control_; }
  void SetControl(const QString& text) { control_ = text; }
  quint32 mSeconds() const { return m_seconds_; }
  void SetmSeconds(quint32 ms) { m_seconds_ = ms; }
  const QString& Method() const { return method_; }
  void SetMethod(const QString& text) { method_ = text; }
  const QString& Point() const { return point_; }
  void SetPoint(const QString& text) { point_ = text; }
  qint32 SelectDocIndex() const { return select_doc_index_; }
  void SetSelectDocIndex(qint32 index) { select_doc_index_ = index; }
  const QString& Notify() const { return notify_; }
  void SetNotify(const QString& text) { notify_ = text; }

  // From another stored step: Cmd through its setter, then the six parameters.
  void Assign(TPersistent* source) override;
  bool IsPropertyStored(const char* name) const override;

 private:
  quint32 m_seconds_ = 0;
  qint32 select_doc_index_ = 0;
  QString control_, point_, method_;
  TMacroCmd cmd_ = Macro::mcNotify;
  QString notify_;
  bool store_control_ = false, store_m_seconds_ = false, store_method_ = false,
       store_point_ = false, store_select_doc_index_ = false, store_notify_ = false;
};

// A stored macro: a plain collection of stored steps, without owner.
class TFilerMacro : public TCollection {
  Q_OBJECT

 public:
  TFilerMacro() : TCollection(&TCollection::Make<TFilerMacroItem>) {}
  TFilerMacroItem* Items(int index) const {
    return static_cast<TFilerMacroItem*>(TCollection::Items(index));
  }
};
