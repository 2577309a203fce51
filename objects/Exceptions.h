#pragma once

#include <QByteArray>
#include <QString>
#include <exception>

// The class library's exception root: a fixed English message, formatted by the raiser. Every
// error of the object model and the document components is one of these; none is caught inside
// the library except where a component says so.
class Exception : public std::exception {
 public:
  explicit Exception(QString message) : message_(std::move(message)), utf8_(message_.toUtf8()) {}
  const QString& Message() const { return message_; }
  const char* what() const noexcept override { return utf8_.constData(); }

 private:
  QString message_;
  QByteArray utf8_;
};

// A copy between classes that do not know each other: "Cannot assign a <source> to a <dest>".
class EConvertError : public Exception {
  using Exception::Exception;
};

// A checked cast to a class the object is not of: "Invalid class typecast".
class EInvalidCast : public Exception {
  using Exception::Exception;
};

// A stored description that does not fit the object it is read into.
class EReadError : public Exception {
  using Exception::Exception;
};

// A value the writer cannot put into a stored description.
class EWriteError : public Exception {
  using Exception::Exception;
};

// A text form that is not well formed: "<what> on line <n>".
class EParserError : public Exception {
  using Exception::Exception;
};

// An index outside a list or string list: "List index out of bounds (<n>)".
class EListError : public Exception {
  using Exception::Exception;
};
