// The help pages and the rich-text seeds load into exactly the documents they loaded into when the
// reference files next to them were written: every block's format and every run's text and format.
// A change in the reader that would change what the pupil sees shows up here as a differing line.
//
// FIGURON_RICHTEXT_DUMP=<dir> also writes each description, the same with the lines the help view
// breaks each block into, and a picture of the page as the help view draws it into <dir>, to
// compare two builds side by side.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>
#include <string>
#include <vector>

#include "docs/richtext/RichTextReader.h"

namespace {

// A value of a format property as stable text: lists joined, numbers in shortest form.
QString ValueText(const QVariant& value) {
  if (value.typeId() == QMetaType::QStringList) return value.toStringList().join(u',');
  if (value.typeId() == QMetaType::Double || value.typeId() == QMetaType::Float) {
    return QString::number(value.toDouble(), 'g', 10);
  }
  if (value.typeId() == QMetaType::QColor || value.typeId() == QMetaType::QBrush ||
      value.typeId() == QMetaType::QPen) {
    return QStringLiteral("<%1>").arg(QString::fromLatin1(value.typeName()));
  }
  return value.toString();
}

QString FormatText(const QTextFormat& format) {
  QStringList properties;
  const QMap<int, QVariant> all = format.properties();
  for (auto it = all.begin(); it != all.end(); ++it) {
    properties << QStringLiteral("0x%1=%2").arg(it.key(), 0, 16).arg(ValueText(it.value()));
  }
  return properties.join(u' ');
}

// The text with invisible characters spelled out.
QString Visible(const QString& text) {
  QString shown;
  for (QChar c : text) {
    if (c.unicode() < 0x20 || c.unicode() == 0x2028 || c.unicode() == 0xA0 || c.unicode() > 0x7E) {
      shown += c.isLetter() && c.unicode() < 0x2000
                   ? QString(c)
                   : QStringLiteral("<U+%1>").arg(c.unicode(), 4, 16, QChar(u'0'));
    } else {
      shown += c;
    }
  }
  return shown;
}

// One line per block and per run; with `lines`, also where the laid-out view breaks each block.
QString Describe(const QTextDocument& document, bool lines) {
  QStringList out;
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
    out << QStringLiteral("block %1 [%2] chars [%3]")
               .arg(block.blockNumber())
               .arg(FormatText(block.blockFormat()), FormatText(block.charFormat()));
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      const QTextFragment fragment = it.fragment();
      out << QStringLiteral("  run \"%1\" [%2]")
                 .arg(Visible(fragment.text()), FormatText(fragment.charFormat()));
    }
    if (lines && block.layout() != nullptr) {
      const QTextLayout* layout = block.layout();
      for (int i = 0; i < layout->lineCount(); ++i) {
        const QTextLine line = layout->lineAt(i);
        out << QStringLiteral("  line %1..%2").arg(line.textStart()).arg(line.textLength());
      }
    }
  }
  return out.join(u'\n') + u'\n';
}

struct Source {
  const char* path;       // under the source tree, or under the build's help pages ("help:")
  const char* reference;  // under tests/docs/richtext/reference/
};

const Source kSources[] = {
    {"help:ru/page0.rtf", "page0.txt"},
    {"help:ru/page1.rtf", "page1.txt"},
    {"help:ru/page2.rtf", "page2.txt"},
    {"tests/docs/richtext/corpus/formats.rtf", "formats.txt"},
    {"tests/docs/richtext/corpus/unicode.rtf", "unicode.txt"},
    {"tests/docs/richtext/corpus/skipped.rtf", "skipped.txt"},
    {"tests/docs/richtext/corpus/bad.rtf", "bad.txt"},
    {"tests/docs/richtext/corpus/plain.txt", "plain.txt"},
};

QByteArray ReadFile(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray ReadSource(const char* path) {
  const QString name = QString::fromUtf8(path);
  if (name.startsWith(QLatin1String("help:")))
    return ReadFile(QStringLiteral(FIGURON_HELP_RICH_TEXT_DIR "/") + name.mid(5));
  return ReadFile(QStringLiteral(FIGURON_SOURCE_DIR "/") + name);
}

// The help dialog's view: 371 x 301, Courier New of 16 pixels, always a vertical scroll bar and
// never a horizontal one.
class HelpView : public QTextEdit {
 public:
  HelpView() {
    QFont font(QStringLiteral("Courier New"));
    font.setStyleHint(QFont::TypeWriter);
    font.setPixelSize(16);
    setFont(font);
    setReadOnly(true);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    resize(371, 301);
  }

  // The whole document drawn at the view's width.
  QImage Picture() {
    QTextDocument* doc = document();
    const QSizeF size = doc->size();
    QImage image(size.toSize(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    doc->drawContents(&painter);
    return image;
  }
};

class RichTextRendering : public testing::TestWithParam<Source> {};

TEST_P(RichTextRendering, DocumentMatchesReference) {
  const Source& source = GetParam();
  const QByteArray rtf = ReadSource(source.path);
  ASSERT_FALSE(rtf.isEmpty()) << source.path;
  HelpView view;
  view.show();
  LoadRichText(view, rtf);
  QApplication::processEvents();
  const QString described = Describe(*view.document(), false);

  if (const QString dir = qEnvironmentVariable("FIGURON_RICHTEXT_DUMP"); !dir.isEmpty()) {
    QDir().mkpath(dir);
    const QString base = dir + u'/' + QFileInfo(QString::fromLatin1(source.reference)).baseName();
    QFile formats(base + ".txt");
    QFile lines(base + ".lines.txt");
    ASSERT_TRUE(formats.open(QIODevice::WriteOnly) && lines.open(QIODevice::WriteOnly));
    formats.write(described.toUtf8());
    lines.write(Describe(*view.document(), true).toUtf8());
    ASSERT_TRUE(view.Picture().save(base + ".png"));
  }

  const QByteArray reference = ReadFile(
      QStringLiteral(FIGURON_SOURCE_DIR "/tests/docs/richtext/reference/") + source.reference);
  ASSERT_FALSE(reference.isEmpty()) << "no reference for " << source.path << "; it loads as:\n"
                                    << described.toStdString();
  const QStringList expected = QString::fromUtf8(reference).split(u'\n');
  const QStringList actual = described.split(u'\n');
  for (qsizetype i = 0; i < std::max(expected.size(), actual.size()); ++i) {
    const QString want = i < expected.size() ? expected[i] : QStringLiteral("<end>");
    const QString got = i < actual.size() ? actual[i] : QStringLiteral("<end>");
    ASSERT_EQ(got.toStdString(), want.toStdString()) << source.path << ", line " << i + 1;
  }
}

INSTANTIATE_TEST_SUITE_P(RichText, RichTextRendering, testing::ValuesIn(kSources),
                         [](const auto& info) {
                           return QFileInfo(QString::fromLatin1(info.param.path))
                               .completeBaseName()
                               .append(QFileInfo(QString::fromLatin1(info.param.path)).suffix())
                               .toStdString();
                         });

}  // namespace
