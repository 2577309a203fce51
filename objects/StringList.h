#pragma once

#include <QString>
#include <QStringList>
#include <functional>

// The class library's string list: lines of text with a change notification that runs after
// every change, or once at the end of an update bracket.
class TStringList {
 public:
  int Count() const { return int(lines_.size()); }
  // Raise EListError "List index out of bounds (<n>)" outside 0 .. Count - 1 (Insert: Count).
  QString Strings(int index) const;
  void Put(int index, const QString& line);
  void Insert(int index, const QString& line);
  void Add(const QString& line) { Insert(Count(), line); }
  void Delete(int index);
  void Clear();

  // The lines, each followed by a line break; setting it splits at CR LF, LF or CR.
  QString Text() const;
  void SetText(const QString& text);
  const QStringList& Lines() const { return lines_; }

  void BeginUpdate() { ++update_count_; }
  void EndUpdate();

  // Runs after each change (none: no notification).
  std::function<void()> OnChange;

 private:
  void CheckIndex(int index, int last) const;
  void Changed();

  QStringList lines_;
  int update_count_ = 0;
};
