/*
 * Keeps an ordered list of text lines and reports changes through OnChange. Methods that take an
 * index check it before touching the list, so a failed call leaves the lines as they were and
 * reports nothing. Changed stays silent while an update bracket is open, and EndUpdate reports
 * once when the outermost bracket closes.
 */
#include "objects/StringList.h"

#include "objects/Exceptions.h"

void TStringList::CheckIndex(int index, int last) const {
  if (index < 0 || index > last)
    throw EListError(QStringLiteral("List index out of bounds (%1)").arg(index));
}

QString TStringList::Strings(int index) const {
  CheckIndex(index, Count() - 1);
  return lines_[index];
}

void TStringList::Put(int index, const QString& line) {
  CheckIndex(index, Count() - 1);
  lines_[index] = line;
  Changed();
}

void TStringList::Insert(int index, const QString& line) {
  // Count() itself is valid here: inserting there appends, which Add relies on.
  CheckIndex(index, Count());
  lines_.insert(index, line);
  Changed();
}

void TStringList::Delete(int index) {
  CheckIndex(index, Count() - 1);
  lines_.removeAt(index);
  Changed();
}

void TStringList::Clear() {
  if (lines_.isEmpty()) return;
  lines_.clear();
  Changed();
}

QString TStringList::Text() const {
  QString text;
  for (const QString& line : lines_) text += line + QLatin1Char('\n');
  return text;
}

void TStringList::SetText(const QString& text) {
  QStringList lines;
  qsizetype start = 0;
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text[i];
    if (c != QLatin1Char('\r') && c != QLatin1Char('\n')) continue;
    lines << text.mid(start, i - start);
    // CR LF is one break, so "a\r\nb" gives two lines without an empty one between.
    if (c == QLatin1Char('\r') && i + 1 < text.size() && text[i + 1] == QLatin1Char('\n')) ++i;
    start = i + 1;
  }
  // "a\n" gives one line, not two, so the output of Text splits back into the same lines.
  if (start < text.size()) lines << text.mid(start);
  lines_ = std::move(lines);
  Changed();
}

void TStringList::EndUpdate() {
  // An EndUpdate without a matching BeginUpdate does nothing, so the count cannot go negative.
  if (update_count_ > 0 && --update_count_ == 0) Changed();
}

void TStringList::Changed() {
  if (update_count_ != 0 || !OnChange) return;
  // A copy: the handler may replace OnChange while it runs.
  const std::function<void()> handler = OnChange;
  handler();
}
