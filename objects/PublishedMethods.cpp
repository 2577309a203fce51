#include "objects/PublishedMethods.h"

#include <QMetaMethod>

#include "objects/Exceptions.h"
#include "objects/Persistent.h"

namespace {

bool Published(const QMetaMethod& method) {
  return method.methodType() == QMetaMethod::Slot || method.methodType() == QMetaMethod::Method;
}

char Fold(char c) { return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c; }

bool SameAsciiText(const QByteArray& a, const QByteArray& b) {
  if (a.size() != b.size()) return false;
  for (qsizetype i = 0; i < a.size(); ++i)
    if (Fold(a[i]) != Fold(b[i])) return false;
  return true;
}

QMetaMethod MethodAt(TMethodCode code) {
  if (!code || code.index < code.cls->methodOffset() || code.index >= code.cls->methodCount())
    return QMetaMethod();
  return code.cls->method(code.index);
}

// The method's one parameter, when it takes an object: the class it takes.
const QMetaObject* SenderClass(const QMetaMethod& method) {
  if (method.parameterCount() != 1) return nullptr;
  const QMetaType type = method.parameterMetaType(0);
  if (!(type.flags() & QMetaType::PointerToQObject)) return nullptr;
  return type.metaObject() ? type.metaObject() : &QObject::staticMetaObject;
}

// How a method is called as an event of a sender: with the sender, or, for a click-style handler
// that takes nothing, without it. Every notify call goes through here.
enum class NotifyCall { kNone, kWithSender, kWithoutSender };

NotifyCall NotifyCallOf(const QMetaMethod& method) {
  if (!method.isValid()) return NotifyCall::kNone;
  if (method.parameterCount() == 0) return NotifyCall::kWithoutSender;
  return SenderClass(method) ? NotifyCall::kWithSender : NotifyCall::kNone;
}

// The method to call, when its instance is of the class that declares it; else EInvalidCast.
QMetaMethod TargetOf(const TMethod& method) {
  const QMetaMethod target = MethodAt(method.Code);
  if (!method.Data || !target.isValid() || !method.Data->metaObject()->inherits(method.Code.cls))
    Classes::RaiseInvalidCast();
  return target;
}

}  // namespace

namespace Classes {

std::vector<TMethodCode> PublishedMethods(const QMetaObject* cls) {
  std::vector<TMethodCode> table;
  for (const QMetaObject* meta = cls; meta; meta = meta->superClass())
    for (int i = meta->methodOffset(); i < meta->methodCount(); ++i)
      if (Published(meta->method(i))) table.push_back({meta, i});
  return table;
}

TMethodCode FindPublishedMethod(const QMetaObject* cls, const QString& name) {
  const QByteArray wanted = name.left(kMaxMethodName).toUtf8();
  // No method has an empty name, and most macro steps name no method: they end here.
  if (wanted.isEmpty()) return {};
  // In the table's order, without making the table: a stored form looks up every step's method.
  for (const QMetaObject* meta = cls; meta; meta = meta->superClass())
    for (int i = meta->methodOffset(); i < meta->methodCount(); ++i) {
      const QMetaMethod method = meta->method(i);
      if (Published(method) && SameAsciiText(method.name(), wanted)) return {meta, i};
    }
  return {};
}

QString PublishedMethodName(const QMetaObject* cls, TMethodCode code) {
  for (const QMetaObject* meta = cls; meta; meta = meta->superClass())
    if (meta == code.cls) {
      const QMetaMethod method = MethodAt(code);
      return method.isValid() && Published(method) ? QString::fromUtf8(method.name()) : QString();
    }
  return QString();
}

bool IsPlainMethod(TMethodCode code) {
  const QMetaMethod method = MethodAt(code);
  return method.isValid() && method.parameterCount() == 0;
}

bool IsNotifyMethod(TMethodCode code) { return NotifyCallOf(MethodAt(code)) != NotifyCall::kNone; }

void CallMethod(const TMethod& method) {
  const QMetaMethod target = TargetOf(method);
  if (target.parameterCount() != 0) RaiseInvalidCast();
  target.invoke(method.Data, Qt::DirectConnection);
}

void CallNotify(const TMethod& method, QObject* sender) {
  const QMetaMethod target = TargetOf(method);
  switch (NotifyCallOf(target)) {
    case NotifyCall::kNone:
      RaiseInvalidCast();
    case NotifyCall::kWithoutSender:
      target.invoke(method.Data, Qt::DirectConnection);
      return;
    case NotifyCall::kWithSender:
      break;
  }
  if (sender && !sender->metaObject()->inherits(SenderClass(target))) RaiseInvalidCast();
  void* argument = sender;
  target.invoke(method.Data, Qt::DirectConnection,
                QGenericArgument(target.parameterMetaType(0).name(), &argument));
}

bool IsOwnMethod(TMethodCode code) { return code && IsOwnClass(code.cls); }

}  // namespace Classes
