/*
 * Fills the help dialog page by page, parsing a demonstration's text into the macro of the
 * document just added for that page; the first bad line ends the whole fill with TDemoError.
 */
#include "tools/forms/HelpPages.h"

#include <QMetaEnum>

#include "tools/forms/HelpDialogStandIn.h"

namespace {

// Adds the steps of a demonstration file to `macro`; raises TDemoError for a line it cannot read.
void ReadDemonstration(const QString& path, const QByteArray& text, TCustomMacro* macro) {
  const QMetaEnum commands = QMetaEnum::fromType<Macro::TMacroCmd>();
  int line_number = 0;
  for (const QByteArray& raw : text.split('\n')) {
    // Blank lines count too, so the number in an error is the line's place in the file.
    ++line_number;
    const QByteArray line = raw.trimmed();
    if (line.isEmpty()) continue;
    // Only the first blank splits: "mcSleep 500" gives "mcSleep" and "500".
    const qsizetype space = line.indexOf(' ');
    const QByteArray name = space < 0 ? line : line.left(space);
    const QString argument =
        space < 0 ? QString() : QString::fromUtf8(line.mid(space + 1).trimmed());
    const auto fail = [&](const char* what) {
      return TDemoError{
          QStringLiteral("%1:%2: %3").arg(path).arg(line_number).arg(QLatin1String(what))};
    };
    bool known = false;
    const int cmd = commands.keyToValue(name.constData(), &known);
    if (!known) throw fail("unknown command");
    // The step is built apart and copied into the macro after the checks, so a rejected line adds
    // nothing; earlier steps stay.
    TFilerMacroItem stored(nullptr);
    stored.SetCmd(Macro::TMacroCmd(cmd));
    if (!stored.SetParameter(argument)) throw fail("the parameter is not a number");
    if (argument.isEmpty()) throw fail("the step has no parameter");
    static_cast<TMacroItem*>(macro->Add())->Assign(&stored);
  }
}

}  // namespace

void FillHelpDialog(THelpDialogStandIn& dialog, const QString& caption,
                    const std::vector<TPageData>& pages) {
  dialog.SetCaption(caption);
  for (const TPageData& page : pages) {
    TDoc* doc = dialog.Docs1.DocList()->AddDoc(0);
    doc->SetRTFText(page.rtf);
    if (!page.demo_path.isEmpty()) ReadDemonstration(page.demo_path, page.demo, doc->MacroDemo());
  }
  // Not reached after a TDemoError, though the caption and earlier pages are already set.
  dialog.Docs1.SetSelIndex(0);
  dialog.Docs1.SetRichEdit(&dialog.RichEdit1);
}
