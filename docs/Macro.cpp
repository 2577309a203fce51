#include "docs/Macro.h"

#include <cstring>

void TCustomMacro::Run() {
  for (int i = 0; i < Count(); ++i)
    if (!Items(i)->TryExecute())
      throw EInvalidArgument(
          QStringLiteral("Invalid argument in macro %1 on line %2.").arg(GetNamePath()).arg(i));
}

void TFilerMacroItem::SetCmd(TMacroCmd cmd) {
  using namespace Macro;
  cmd_ = cmd;
  store_control_ =
      cmd == mcMouseToControl || cmd == mcMouseDown || cmd == mcMouseUp || cmd == mcRepaint;
  store_m_seconds_ = cmd == mcSleep;
  store_method_ = cmd == mcExecute;
  store_point_ = cmd == mcMouseToPoint;
  store_select_doc_index_ = cmd == mcSelect;
  store_notify_ = cmd == mcNotify;
}

void TFilerMacroItem::Assign(TPersistent* source) {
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
  for (const auto& flag : flags)
    if (std::strcmp(flag.name, name) == 0) return flag.stored;
  return true;  // Cmd
}
