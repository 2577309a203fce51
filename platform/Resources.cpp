#include "platform/Resources.h"

#include <QDir>
#include <QFile>
#include <algorithm>

namespace {

// Where each resource type lives in the Qt resource tree, and the suffix of its files.
struct ResourceKind {
  const char* type;
  const char* folder;
  const char* suffix;
};

constexpr ResourceKind kKinds[] = {
    {"BITMAP", ":/resources/bitmap", "bmp"},
    {"SOUND", ":/resources/sound", "wav"},
};

bool IsPlainName(const QString& name) {
  return !name.isEmpty() && std::all_of(name.begin(), name.end(), [](QChar c) {
    return c.unicode() < 128 && c.isLetterOrNumber();
  });
}

}  // namespace

std::optional<QByteArray> FindResource(const QString& type, const QString& name) {
  if (!IsPlainName(name)) return std::nullopt;
  const auto kind = std::find_if(std::begin(kKinds), std::end(kKinds), [&](const ResourceKind& k) {
    return type.compare(QLatin1String(k.type), Qt::CaseInsensitive) == 0;
  });
  if (kind == std::end(kKinds)) return std::nullopt;

  // The folder is listed rather than the name upper-cased, so files of any case are found.
  const QDir folder(QString::fromLatin1(kind->folder));
  const QString suffix = QString::fromLatin1(kind->suffix);
  for (const QString& entry : folder.entryList(QDir::Files)) {
    const int dot = entry.lastIndexOf(u'.');
    if (dot < 0 || entry.mid(dot + 1) != suffix) continue;
    if (entry.left(dot).compare(name, Qt::CaseInsensitive) != 0) continue;
    QFile file(folder.filePath(entry));
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    return file.readAll();
  }
  return std::nullopt;
}
