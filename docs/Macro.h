#pragma once

#include <QObject>
#include <QString>
#include <memory>

#include "docs/FilerSup.h"
#include "objects/Collection.h"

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

class TDesignPoint;

// Page index codes of a select step that name a direction instead of a page.
enum TDocIndex : qint32 {
  diUpNext = -7,
  diUp = -6,
  diDown = -5,
  diNext = -4,
  diPrev = -3,
  diBack = -2,
  diNone = -1,
};

// What a step needs of the page whose macro holds it: the page as the sender of a notify step, and
// the page's list for a select step. The document list's pages are such pages.
class IMacroPage {
 public:
  virtual ~IMacroPage() = default;
  virtual QObject* PageObject() = 0;
  // Whether the page is in a list, and that list's last index (-1 when it is in none).
  virtual bool InList() const = 0;
  virtual qint32 LastListIndex() const = 0;
  // Moves through the page's list as a direction code (diUpNext .. diBack) says.
  virtual void GoInList(qint32 direction) = 0;
  // Selects the list's page at `index`; false when the list has none there.
  virtual bool SelectInList(qint32 index) = 0;
};

// What steps need from the window system: the control class, the pointer walks to controls and
// points, the mouse buttons and the repaint. The widget side installs the real one.
class TMacroControls {
 public:
  virtual ~TMacroControls() = default;
  // The class a step's control must be of (the class library's TControl).
  virtual const QMetaObject* ControlClass() const = 0;
  virtual void MovePointerToControl(QObject* control) = 0;
  virtual void MovePointerToDesignPoint(TDesignPoint* point, QObject* form) = 0;
  virtual void SendMouseDown(QObject* control) = 0;
  virtual void SendMouseUp(QObject* control) = 0;
  virtual void Repaint(QObject* control) = 0;
};

namespace Macro {
// The controls the steps use (none until installed); returns the one installed before.
TMacroControls* SetControls(TMacroControls* controls);
TMacroControls* Controls();
// Whether `code` is a handler the form's own classes publish; the toolkit's slots of the form
// (close, deleteLater, …) are none, so no step can reach them.
bool IsFormHandler(TMethodCode code);
}  // namespace Macro

// One live step: a command and its targets, kept as texts in reference containers owned by the
// step and resolved against the form when they are set and again right before the step runs.
class TMacroItem : public TOwnedObjectCollectionItem {
  Q_OBJECT
  Q_PROPERTY(Macro::TMacroCmd Cmd READ Cmd WRITE SetCmd)
  Q_PROPERTY(TComponentContainer* Control READ Control WRITE SetControl)
  Q_PROPERTY(uint mSeconds READ mSeconds WRITE SetmSeconds)
  Q_PROPERTY(TExecuteContainer* Method READ Method WRITE SetMethod)
  Q_PROPERTY(TComponentContainer* Point READ Point WRITE SetPoint)
  Q_PROPERTY(int SelectDocIndex READ SelectDocIndex WRITE SetSelectDocIndex)
  Q_PROPERTY(TNotifyContainer* Notify READ Notify WRITE SetNotify)

 public:
  // Raises EOwnedObject for a collection that is not an owned one, before the step exists.
  explicit TMacroItem(TCollection* collection);
  ~TMacroItem() override;

  TMacroCmd Cmd() const { return cmd_; }
  // Stores the command; for mcSelect then resets SelectDocIndex to diNone (reported on its
  // own); reports the change last.
  void SetCmd(TMacroCmd cmd);
  quint32 mSeconds() const { return m_seconds_; }
  void SetmSeconds(quint32 ms);
  qint32 SelectDocIndex() const { return select_doc_index_; }
  void SetSelectDocIndex(qint32 index);

  // The step's own containers. The setters copy the given container's text into them (which
  // resolves it) and report the change.
  TComponentContainer* Control() const { return control_.get(); }
  void SetControl(TComponentContainer* control);
  TExecuteContainer* Method() const { return method_.get(); }
  void SetMethod(TExecuteContainer* method);
  TComponentContainer* Point() const { return point_.get(); }
  void SetPoint(TComponentContainer* point);
  TNotifyContainer* Notify() const { return notify_.get(); }
  void SetNotify(TNotifyContainer* notify);

  // The page whose macro holds the step; none outside a collection or an ownerless macro. Raises
  // EInvalidCast when the macro's owner is not a page.
  IMacroPage* Doc() const;
  // The highest page index a select step may name: 2147483647 without a page, -1 for a page
  // of no list, else the last index of the page's list.
  virtual qint32 LastDocIndex() const;
  virtual bool UsesControl() const;
  virtual bool UsesmSeconds() const;
  virtual bool UsesPoint() const;
  virtual bool UsesSelectDocIndex() const;

  // Performs the step without checking it first.
  virtual void Execute();
  // Re-resolves the step's target and checks it; performs the step when it passes and tells
  // whether it passed.
  virtual bool TryExecute();

  // "Notify(Docs1Change)", "Select(diNext)", "MouseToPoint(10,20)", "Sleep(250)", …
  QString GetDisplayName() const override;
  // Into another live step: Cmd, Control, Method, mSeconds, Notify, Point, then SelectDocIndex
  // plainly. Anything else is refused.
  void AssignTo(TPersistent* dest) override;

 private:
  QObject* ControlTarget() const;

  TMacroCmd cmd_ = Macro::mcNotify;
  quint32 m_seconds_ = 0;
  qint32 select_doc_index_ = diNone;
  // Freed in the reverse order: Control, Point, Notify, Method.
  std::unique_ptr<TExecuteContainer> method_;
  std::unique_ptr<TNotifyContainer> notify_;
  std::unique_ptr<TComponentContainer> point_;
  std::unique_ptr<TComponentContainer> control_;
};

// A live macro: an owned collection of steps; pages type their macros with this class.
class TCustomMacro : public TOwnedObjectCollection {
  Q_OBJECT

 public:
  explicit TCustomMacro(QObject* owner)
      : TOwnedObjectCollection(owner, &TCollection::Make<TMacroItem>) {}
  // The step at `index`; EInvalidCast for an item that is not a live step.
  TMacroItem* Items(int index) const {
    return Classes::ClassCast<TMacroItem>(TCollection::Items(index));
  }
  QObject* Owner() const { return GetOwner(); }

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
  // Sets the one parameter the command uses from its text: Notify, Method, Point, mSeconds,
  // SelectDocIndex or, for the mouse steps and mcRepaint, Control. False when a number parameter
  // does not read as one; it is then 0.
  bool SetParameter(const QString& text);

  // From a live or another stored step: Cmd through the setter, then the six parameters' values
  // (the texts of a live step's containers).
  void Assign(TPersistent* source) override;
  // Into a live step: its Cmd, Notify, Method and Control texts, mSeconds, Point text and
  // SelectDocIndex, all through its setters; each container resolves its text at once.
  void AssignTo(TPersistent* dest) override;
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
