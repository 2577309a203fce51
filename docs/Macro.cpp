/*
 * Carries out macro steps and converts them between their live and stored forms. TCustomMacro::Run
 * walks the live steps in order; for each, TryExecute looks up the target its command uses again,
 * checks it and only then calls Execute. Mouse and repaint steps act through one TMacroControls
 * shared by the whole program, so it has to be installed before such a step runs. Stored steps
 * hold only texts and numbers, and handing a text to a live step's container is what turns it into
 * a target.
 */
#include "docs/Macro.h"

#include <cstring>

#include "docs/DesignPoint.h"

namespace Macro {

namespace {
// A view, not an owner: nothing here deletes the controls, so whoever installs them must take them
// out with SetControls before freeing them.
TMacroControls* controls = nullptr;
}  // namespace

TMacroControls* SetControls(TMacroControls* new_controls) {
  return std::exchange(controls, new_controls);
}

TMacroControls* Controls() { return controls; }

bool IsFormHandler(TMethodCode code) { return Classes::IsOwnMethod(code); }

}  // namespace Macro

namespace {

using namespace Macro;

TMacroControls& ControlsFor(const TMacroItem* step) {
  // TryExecute checks a step's target but not whether controls are installed. A mouse step with a
  // good target can therefore still raise here, and Run lets that message through in place of its
  // own.
  if (TMacroControls* installed = Macro::Controls()) return *installed;
  throw EInvalidArgument(
      QStringLiteral("No window system for macro step %1.").arg(step->GetDisplayName()));
}

// A target that Execute finds missing: every caller goes through TryExecute, which refuses such a
// step before.
[[noreturn]] void MissingTarget(const TMacroItem* step) {
  throw EInvalidArgument(
      QStringLiteral("Invalid argument in macro step %1.").arg(step->GetDisplayName()));
}

bool HandlerFound(TMethodContainer* container) {
  // A container that found nothing, or that holds a component, gives a null pointer here, so the
  // step is refused without an exception from the variant.
  const auto* code = std::get_if<TMethodCode>(&container->Value());
  return code && IsFormHandler(*code);
}

}  // namespace

// ---- The live step ------------------------------------------------------------------------------

TMacroItem::TMacroItem(TCollection* collection) : TOwnedObjectCollectionItem(collection) {
  select_doc_index_ = diNone;
  method_ = std::make_unique<TExecuteContainer>(this);
  notify_ = std::make_unique<TNotifyContainer>(this);
  point_ = std::make_unique<TComponentContainer>(this);
  point_->SetComponentClass(&TDesignPoint::staticMetaObject);
  control_ = std::make_unique<TComponentContainer>(this);
  // The class is set just once, at construction. A step built while no controls are installed
  // keeps a null ComponentClass even after SetControls, which is one reason why ControlTarget
  // tests the class again.
  if (TMacroControls* installed = Macro::Controls())
    control_->SetComponentClass(installed->ControlClass());
}

TMacroItem::~TMacroItem() {
  control_.reset();
  point_.reset();
  notify_.reset();
  method_.reset();
}

void TMacroItem::SetCmd(TMacroCmd cmd) {
  cmd_ = cmd;
  // Writing mcSelect discards the index even if the command was mcSelect already. Code that sets
  // both must therefore write the command first and the index afterwards.
  if (cmd == mcSelect) SetSelectDocIndex(diNone);
  Changed();
}

void TMacroItem::SetmSeconds(quint32 ms) {
  m_seconds_ = ms;
  Changed();
}

void TMacroItem::SetSelectDocIndex(qint32 index) {
  select_doc_index_ = index;
  Changed();
}

void TMacroItem::SetControl(TComponentContainer* control) {
  control_->Assign(control);
  Changed();
}

void TMacroItem::SetMethod(TExecuteContainer* method) {
  method_->Assign(method);
  Changed();
}

void TMacroItem::SetPoint(TComponentContainer* point) {
  point_->Assign(point);
  Changed();
}

void TMacroItem::SetNotify(TNotifyContainer* notify) {
  notify_->Assign(notify);
  Changed();
}

IMacroPage* TMacroItem::Doc() const {
  if (!Collection()) return nullptr;
  QObject* owner = Collection()->GetOwner();
  if (!owner) return nullptr;
  // IMacroPage does not derive from QObject, so this is a cross cast from the owner to another of
  // its bases. An owner that has been destroyed reads as null and was answered above as no page.
  if (auto* page = dynamic_cast<IMacroPage*>(owner)) return page;
  Classes::RaiseInvalidCast();
}

qint32 TMacroItem::LastDocIndex() const {
  const IMacroPage* page = Doc();
  return page ? page->LastListIndex() : 2147483647;
}

bool TMacroItem::UsesControl() const {
  // The same four commands are grouped again in TryExecute and in TFilerMacroItem::SetCmd. A new
  // command that acts on a control has to join all of them, and Execute and GetDisplayName as
  // well.
  return cmd_ == mcMouseToControl || cmd_ == mcMouseDown || cmd_ == mcMouseUp || cmd_ == mcRepaint;
}

bool TMacroItem::UsesmSeconds() const { return cmd_ == mcSleep; }
bool TMacroItem::UsesPoint() const { return cmd_ == mcMouseToPoint; }
bool TMacroItem::UsesSelectDocIndex() const { return cmd_ == mcSelect; }

QObject* TMacroItem::ControlTarget() const {
  QObject* control = control_->Component();
  if (!control) MissingTarget(this);
  // Compares with the controls installed now, not with the class the container got at
  // construction, since the two can differ.
  if (!Classes::InheritsFrom(control, *ControlsFor(this).ControlClass()))
    Classes::RaiseInvalidCast();
  return control;
}

void TMacroItem::Execute() {
  switch (cmd_) {
    case mcNotify: {
      const TMethod handler = notify_->GetMethod();
      if (!IsFormHandler(handler.Code)) MissingTarget(this);
      IMacroPage* page = Doc();
      // A step without a page still calls its handler, with a null sender.
      Classes::CallNotify(handler, page ? page->PageObject() : nullptr);
      break;
    }
    case mcExecute: {
      const TMethod handler = method_->GetMethod();
      if (!IsFormHandler(handler.Code)) MissingTarget(this);
      Classes::CallMethod(handler);
      break;
    }
    case mcSelect: {
      IMacroPage* page = Doc();
      if (!page || !page->InList()) MissingTarget(this);
      // diNone has to leave before the tests below: as -1 it lies just above diBack (-2) and would
      // otherwise be taken for a page index. So -4 moves to the next page, -1 does nothing and 0
      // selects the page at index 0.
      if (select_doc_index_ == diNone) break;
      if (select_doc_index_ >= diUpNext && select_doc_index_ <= diBack) {
        page->GoInList(select_doc_index_);
      } else if (!page->SelectInList(select_doc_index_)) {
        // An index can pass the range check in TryExecute and still be refused by the page. That
        // raises from here and does not make TryExecute return false.
        MissingTarget(this);
      }
      break;
    }
    case mcMouseToControl:
      ControlsFor(this).MovePointerToControl(ControlTarget());
      break;
    case mcMouseToPoint: {
      QObject* found = point_->Component();
      if (!found) MissingTarget(this);
      ControlsFor(this).MovePointerToDesignPoint(Classes::ClassCast<TDesignPoint>(found),
                                                 GetOwnerForm());
      break;
    }
    case mcMouseDown:
      ControlsFor(this).SendMouseDown(ControlTarget());
      break;
    case mcMouseUp:
      ControlsFor(this).SendMouseUp(ControlTarget());
      break;
    case mcSleep:
      Pointer::Sleep(m_seconds_);
      break;
    case mcRepaint:
      ControlsFor(this).Repaint(ControlTarget());
      break;
  }
}

bool TMacroItem::TryExecute() {
  bool passes = false;
  switch (cmd_) {
    case mcNotify:
      // Setting the same text again is not idle: a container's value is only what its last lookup
      // found. The target may have come or gone since, and a component path set while the form was
      // loading found nothing. The other cases below do this for the same reason.
      notify_->SetText(notify_->Text());
      passes = HandlerFound(notify_.get());
      break;
    case mcExecute:
      method_->SetText(method_->Text());
      passes = HandlerFound(method_.get());
      break;
    case mcSelect: {
      const IMacroPage* page = Doc();
      // For a list whose last index is 2 this accepts -7 to 2 and refuses -8 and 3. diNone passes
      // too, and the step then counts as performed without moving.
      passes = page && page->InList() && select_doc_index_ >= diUpNext &&
               select_doc_index_ <= LastDocIndex();
      break;
    }
    case mcMouseToPoint:
      point_->SetText(point_->Text());
      passes = point_->Component() != nullptr;
      break;
    case mcSleep:
      passes = true;
      break;
    case mcMouseToControl:
    case mcMouseDown:
    case mcMouseUp:
    case mcRepaint:
      control_->SetText(control_->Text());
      passes = control_->Component() != nullptr;
      break;
  }
  if (passes) Execute();
  return passes;
}

QString TMacroItem::GetDisplayName() const {
  auto call = [](const char* name, const QString& argument) {
    return QLatin1String(name) + QLatin1Char('(') + argument + QLatin1Char(')');
  };
  switch (cmd_) {
    case mcNotify:
      return call("Notify", notify_->Text());
    case mcExecute:
      return call("Execute", method_->Text());
    case mcSelect: {
      static const char* const directions[] = {"diUpNext", "diUp",   "diDown", "diNext",
                                               "diPrev",   "diBack", "diNone"};
      // The table must keep the order of TDocIndex without gaps: diNext gives -4 - (-7) = 3, the
      // fourth name. Other values, such as page 4, are shown as numbers.
      if (select_doc_index_ >= diUpNext && select_doc_index_ <= diNone)
        return call("Select", QLatin1String(directions[select_doc_index_ - diUpNext]));
      return call("Select", QString::number(select_doc_index_));
    }
    case mcMouseToControl:
      return call("MouseToControl", control_->Text());
    case mcMouseToPoint: {
      // Shows the point's position as last looked up, not its name. With nothing found the cast
      // yields null and the text is "MouseToPoint(,)".
      const auto* point = qobject_cast<const TDesignPoint*>(point_->Component());
      return call("MouseToPoint", point
                                      ? QStringLiteral("%1,%2").arg(point->Left()).arg(point->Top())
                                      : QStringLiteral(","));
    }
    case mcMouseDown:
      return call("MouseDown", control_->Text());
    case mcMouseUp:
      return call("MouseUp", control_->Text());
    case mcSleep:
      return call("Sleep", QString::number(m_seconds_));
    case mcRepaint:
      return call("Repaint", control_->Text());
  }
  return TOwnedObjectCollectionItem::GetDisplayName();
}

void TMacroItem::AssignTo(TPersistent* dest) {
  auto* step = qobject_cast<TMacroItem*>(dest);
  if (!step) {
    TOwnedObjectCollectionItem::AssignTo(dest);
    return;
  }
  step->SetCmd(cmd_);
  step->SetControl(control_.get());
  step->SetMethod(method_.get());
  step->SetmSeconds(m_seconds_);
  step->SetNotify(notify_.get());
  step->SetPoint(point_.get());
  // Comes after SetCmd, which has just reset the index of a select step: copying Select(2) leaves
  // -1 there until this line puts 2 back. Writing the field directly avoids one more change
  // report.
  step->select_doc_index_ = select_doc_index_;
}

// ---- The live macro -----------------------------------------------------------------------------

void TCustomMacro::Run() {
  for (int i = 0; i < Count(); ++i)
    if (!Items(i)->TryExecute())
      throw EInvalidArgument(
          QStringLiteral("Invalid argument in macro %1 on line %2.").arg(GetNamePath()).arg(i));
}

// ---- The stored step ----------------------------------------------------------------------------
void TFilerMacroItem::SetCmd(TMacroCmd cmd) {
  using namespace Macro;
  cmd_ = cmd;
  // Each command switches on exactly one of the six flags. They are all false until this setter
  // first runs, even though cmd_ starts as mcNotify, so code that changes the command must come
  // through here.
  store_control_ =
      cmd == mcMouseToControl || cmd == mcMouseDown || cmd == mcMouseUp || cmd == mcRepaint;
  store_m_seconds_ = cmd == mcSleep;
  store_method_ = cmd == mcExecute;
  store_point_ = cmd == mcMouseToPoint;
  store_select_doc_index_ = cmd == mcSelect;
  store_notify_ = cmd == mcNotify;
}

bool TFilerMacroItem::SetParameter(const QString& text) {
  using namespace Macro;
  bool number = true;
  switch (cmd_) {
    case mcNotify:
      notify_ = text;
      break;
    case mcExecute:
      method_ = text;
      break;
    case mcMouseToPoint:
      point_ = text;
      break;
    case mcSleep:
      // Empty text, "-5" and "1.5" do not read as unsigned numbers; each gives 0 and a false
      // result.
      m_seconds_ = text.toUInt(&number);
      break;
    case mcSelect:
      // Directions are accepted as numbers only: "-4" means diNext, while the text "diNext" fails
      // and leaves index 0, which is a real page index and not diNone.
      select_doc_index_ = text.toInt(&number);
      break;
    default:
      control_ = text;
  }
  return number;
}

void TFilerMacroItem::Assign(TPersistent* source) {
  // The live source is read from this side because TMacroItem::AssignTo knows only live steps as
  // destinations.
  if (auto* live = qobject_cast<TMacroItem*>(source)) {
    SetCmd(live->Cmd());
    notify_ = live->Notify()->Text();
    method_ = live->Method()->Text();
    control_ = live->Control()->Text();
    m_seconds_ = live->mSeconds();
    point_ = live->Point()->Text();
    select_doc_index_ = live->SelectDocIndex();
    return;
  }
  auto* step = qobject_cast<TFilerMacroItem*>(source);
  if (!step) {
    TCollectionItem::Assign(source);
    return;
  }
  SetCmd(step->cmd_);
  notify_ = step->notify_;
  method_ = step->method_;
  control_ = step->control_;
  m_seconds_ = step->m_seconds_;
  point_ = step->point_;
  select_doc_index_ = step->select_doc_index_;
}

void TFilerMacroItem::AssignTo(TPersistent* dest) {
  auto* live = qobject_cast<TMacroItem*>(dest);
  if (!live) {
    TCollectionItem::AssignTo(dest);
    return;
  }
  live->SetCmd(cmd_);
  live->Notify()->SetText(notify_);
  live->Method()->SetText(method_);
  live->Control()->SetText(control_);
  live->SetmSeconds(m_seconds_);
  live->Point()->SetText(point_);
  // Must stay behind SetCmd, which clears the index of a select step.
  live->SetSelectDocIndex(select_doc_index_);
}

bool TFilerMacroItem::IsPropertyStored(const char* name) const {
  const struct {
    const char* name;
    bool stored;
  } flags[] = {
      {"Control", store_control_},
      {"mSeconds", store_m_seconds_},
      {"Method", store_method_},
      {"Point", store_point_},
      {"SelectDocIndex", store_select_doc_index_},
      {"Notify", store_notify_},
  };
  // Names are compared by content and case, so they must match the Q_PROPERTY spelling. A name
  // absent from the table counts as stored. For a Sleep step "mSeconds" and "Cmd" give true and
  // "Point" gives false.
  for (const auto& flag : flags)
    if (std::strcmp(flag.name, name) == 0) return flag.stored;
  return true;  // Cmd
}
