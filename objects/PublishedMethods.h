#pragma once

#include <QMetaObject>
#include <QMetaType>
#include <QString>
#include <vector>

// The published methods of a class are the slots and invokable methods its meta-object declares,
// searched from the class up through its ancestors. A method's code address is its declaring
// meta-object with its index there: the same for the class and every descendant, stable for the
// run, and none (null) when no method was found.
struct TMethodCode {
  const QMetaObject* cls = nullptr;
  int index = -1;

  explicit operator bool() const { return cls != nullptr; }
  friend bool operator==(const TMethodCode&, const TMethodCode&) = default;
};

// A method bound to an instance, as the class library's method pointers are: (code, data).
struct TMethod {
  TMethodCode Code;
  QObject* Data = nullptr;

  explicit operator bool() const { return bool(Code) && Data; }
  friend bool operator==(const TMethod&, const TMethod&) = default;
};

namespace Classes {

// Method names of the class library are short strings: at most this many characters count.
inline constexpr int kMaxMethodName = 255;

// The published-method table of `cls`: its own published methods, then its ancestors', in
// declaration order.
std::vector<TMethodCode> PublishedMethods(const QMetaObject* cls);

// The first published method called `name` (ASCII case ignored, cut to 255 characters) of `cls`
// and then of its ancestors; none when there is none.
TMethodCode FindPublishedMethod(const QMetaObject* cls, const QString& name);
// The name of the published method of `cls` or an ancestor at `code`; empty when there is none.
QString PublishedMethodName(const QMetaObject* cls, TMethodCode code);

// Whether the method is declared by one of the program's own classes (IsOwnClass). Stored data
// may name only those: a stored handler must never reach close(), deleteLater() and the like.
bool IsOwnMethod(TMethodCode code);

// Whether the method takes no arguments.
bool IsPlainMethod(TMethodCode code);
// Whether the method can be called as an event of a sender (the class library's TNotifyEvent):
// it takes exactly one object, the sender, or it is a click-style handler that takes nothing (a
// form's handler knows the control it serves, so it needs no sender).
bool IsNotifyMethod(TMethodCode code);

// Calls the method on its instance with no arguments. A method that takes any raises
// EInvalidCast.
void CallMethod(const TMethod& method);
// Calls the method as an event of `sender`: a method that takes the sender gets it, a
// click-style handler is called without it. A method with other parameters, or a sender of a
// class the method does not take, raises EInvalidCast.
void CallNotify(const TMethod& method, QObject* sender);

}  // namespace Classes

Q_DECLARE_METATYPE(TMethod)
