// Writes the help dialog's stored form: the caption and the document component Docs1 with the
// three help pages (page0.rtf .. page2.rtf, in that order) and page 0 selected, in the text form
// of the component streaming. A page with a file pageN.demo gets its demonstration (MacroDemo)
// from it. Before writing, the text is read back as the dialog reads it (HelpFormCheck.h): a
// form that would not read back whole, or a page whose rich text is cut or broken, is not written
// and the generator fails, naming the page and the line.
//
//   figuron_make_forms <folder of the help pages> <Unit7.txt to write>
//   figuron_make_forms --check <a stored help form>     checks a form already written
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstdio>

#include "objects/Filer.h"
#include "tools/forms/HelpDialogStandIn.h"
#include "tools/forms/HelpFormCheck.h"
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

int CheckWritten(const QString& path) {
  QByteArray text;
  if (!ReadFile(path, text)) return 1;
  return Report(CheckHelpForm(text, path, path + QLatin1Char(' ')));
}

int Write(const QDir& pages_dir, const QString& out_path) {
  std::vector<TPageData> pages;
  for (int i = 0; i < helpform::kPageCount; ++i) {
    TPageData data;
    if (!ReadFile(pages_dir.filePath(helpform::PageFileName(i)), data.rtf)) return 1;
    const QString demo = pages_dir.filePath(QStringLiteral("page%1.demo").arg(i));
    if (QFile::exists(demo)) {
      if (!ReadFile(demo, data.demo)) return 1;
      data.demo_path = demo;
    }
    pages.push_back(std::move(data));
  }
  QByteArray text;
  try {
    THelpDialogStandIn dialog;
    FillHelpDialog(dialog, pages);
    text = Classes::FormatTextForm(dialog.Write());
  } catch (const Exception& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return 1;
  } catch (const TDemoError& e) {
    std::fprintf(stderr, "%s\n", qUtf8Printable(e.text));
    return 1;
  }
  if (Report(CheckHelpForm(text, out_path, pages_dir.path() + QLatin1Char('/'))) != 0) return 1;
  QDir().mkpath(QFileInfo(out_path).absolutePath());
  QFile out(out_path);
  if (!out.open(QIODevice::WriteOnly) || out.write(text) != text.size()) {
    std::fprintf(stderr, "cannot write %s\n", qUtf8Printable(out_path));
    return 1;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 && qstrcmp(argv[1], "--check") == 0)
    return CheckWritten(QString::fromLocal8Bit(argv[2]));
  if (argc != 3 || argv[1][0] == '-') {
    std::fprintf(stderr,
                 "usage: %s <help page folder> <output file>\n"
                 "       %s --check <stored help form>\n",
                 argv[0], argv[0]);
    return 2;
  }
  return Write(QDir(QString::fromLocal8Bit(argv[1])), QString::fromLocal8Bit(argv[2]));
}
