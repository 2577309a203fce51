// Writes the help dialog's stored form in one language: the caption and the document component
// Docs1 with the three help pages and page 0 selected, in the text form of the component streaming.
// The pages come from <help>/<code>/page0.help .. page2.help (HelpMarkup.h), each written as rich
// text; a page's demonstration (its MacroDemo) from <help>/<code>/pageN.demo where the language
// has its own, else from the shared <help>/pageN.demo. The stored caption, which every caller of
// the dialog replaces with its own, is the menu item's "Методические указания" in every language.
// The rich text of each page is also written to <rich text folder>/pageN.rtf, for the tests of its
// reader.
// Before writing, the form is read back as the dialog reads it (HelpFormCheck.h): a source that
// cannot be read, a form that would not read back whole, or a page whose rich text is cut or
// broken, is not written and the generator fails, naming the file and the line.
//
//   figuron_make_forms <help folder> <code> <Unit7.txt to write> <rich text folder>
//   figuron_make_forms --check <a stored help form>     checks a form already written
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstdio>

#include "logic/Names.h"
#include "objects/Filer.h"
#include "tools/forms/HelpDialogStandIn.h"
#include "tools/forms/HelpFormCheck.h"
#include "tools/forms/HelpMarkup.h"
#include "tools/forms/HelpPages.h"

namespace {

int Report(const QStringList& problems) {
  for (const QString& problem : problems) std::fprintf(stderr, "%s\n", qUtf8Printable(problem));
  return problems.isEmpty() ? 0 : 1;
}

bool ReadFile(const QString& path, QByteArray& bytes) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    std::fprintf(stderr, "cannot read %s\n", qUtf8Printable(path));
    return false;
  }
  bytes = file.readAll();
  return true;
}

bool WriteFile(const QString& path, const QByteArray& bytes) {
  QDir().mkpath(QFileInfo(path).absolutePath());
  QFile out(path);
  if (out.open(QIODevice::WriteOnly) && out.write(bytes) == bytes.size()) return true;
  std::fprintf(stderr, "cannot write %s\n", qUtf8Printable(path));
  return false;
}

int CheckWritten(const QString& path) {
  QByteArray text;
  if (!ReadFile(path, text)) return 1;
  return Report(CheckHelpForm(text, path, path + QLatin1Char(' ')));
}

int Write(const QDir& help, const QString& language, const QString& out_path,
          const QDir& rich_text) {
  const QDir pages_dir(help.filePath(language));
  std::vector<TPageData> pages;
  for (int i = 0; i < helpform::kPageCount; ++i) {
    const QString source = pages_dir.filePath(helpform::PageFileName(i));
    QByteArray markup;
    if (!ReadFile(source, markup)) return 1;
    TPageData data;
    try {
      data.rtf = HelpMarkupToRichText(markup);
    } catch (const THelpMarkupError& e) {
      std::fprintf(stderr, "%s:%d: %s\n", qUtf8Printable(source), e.line, qUtf8Printable(e.what));
      return 1;
    }
    const QString demo_name = QStringLiteral("page%1.demo").arg(i);
    for (const QString& demo : {pages_dir.filePath(demo_name), help.filePath(demo_name)}) {
      if (!QFile::exists(demo)) continue;
      if (!ReadFile(demo, data.demo)) return 1;
      data.demo_path = demo;
      break;
    }
    pages.push_back(std::move(data));
  }
  QByteArray text;
  try {
    THelpDialogStandIn dialog;
    FillHelpDialog(dialog, QString::fromUtf8(figuron::kMethodsHelp.caption.source), pages);
    text = Classes::FormatTextForm(dialog.Write());
  } catch (const Exception& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return 1;
  } catch (const TDemoError& e) {
    std::fprintf(stderr, "%s\n", qUtf8Printable(e.text));
    return 1;
  }
  if (Report(CheckHelpForm(text, out_path, pages_dir.path() + QLatin1Char('/'))) != 0) return 1;
  for (int i = 0; i < helpform::kPageCount; ++i)
    if (!WriteFile(rich_text.filePath(QStringLiteral("page%1.rtf").arg(i)), pages[i].rtf)) return 1;
  return WriteFile(out_path, text) ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 && qstrcmp(argv[1], "--check") == 0)
    return CheckWritten(QString::fromLocal8Bit(argv[2]));
  if (argc != 5 || argv[1][0] == '-') {
    std::fprintf(stderr,
                 "usage: %s <help folder> <language code> <output file> <rich text folder>\n"
                 "       %s --check <stored help form>\n",
                 argv[0], argv[0]);
    return 2;
  }
  const auto arg = [&](int i) { return QString::fromLocal8Bit(argv[i]); };
  return Write(QDir(arg(1)), arg(2), arg(3), QDir(arg(4)));
}
