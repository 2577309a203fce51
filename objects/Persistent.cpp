#include "objects/Persistent.h"

#include "objects/Exceptions.h"

void TPersistent::Assign(TPersistent* source) {
  if (source) {
    source->AssignTo(this);
    return;
  }
  AssignError(nullptr);
}

void TPersistent::AssignTo(TPersistent* dest) { dest->AssignError(this); }

void TPersistent::AssignError(const QObject* source) const {
  throw EConvertError(QStringLiteral("Cannot assign a %1 to a %2")
                          .arg(Classes::ClassName(source), Classes::ClassName(this)));
}

QString TPersistent::GetNamePath() const {
  const QString owner = Classes::NamePathOf(GetOwner());
  const QString name = Classes::ClassName(this);
  return owner.isEmpty() ? name : owner + QLatin1Char('.') + name;
}

void TPersistent::DefineProperties(TFiler&) {}

bool TPersistent::IsPropertyStored(const char*) const { return true; }

namespace Classes {

QString ClassName(const QObject* object) {
  if (!object) return QStringLiteral("nil");
  const QString full = QString::fromLatin1(object->metaObject()->className());
  const qsizetype colon = full.lastIndexOf(QLatin1String("::"));
  return colon < 0 ? full : full.mid(colon + 2);
}

bool InheritsFrom(const QObject* object, const QMetaObject& cls) {
  return object && object->metaObject()->inherits(&cls);
}

bool IsOwnClass(const QMetaObject* cls) {
  if (!cls) return false;
  const char* name = cls->className();
  return !(name[0] == 'Q' && name[1] >= 'A' && name[1] <= 'Z');
}

void RaiseInvalidCast() { throw EInvalidCast(QStringLiteral("Invalid class typecast")); }

QString NamePathOf(const QObject* object) {
  if (!object) return QString();
  if (auto* persistent = qobject_cast<const TPersistent*>(object)) return persistent->GetNamePath();
  return object->objectName();
}

}  // namespace Classes
