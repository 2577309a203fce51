#include "tools/forms/HelpFormCheck.h"

#include <QRegularExpression>
#include <QTextDocument>
#include <climits>
#include <optional>

#include "docs/richtext/RichTextReader.h"
#include "objects/Filer.h"
#include "objects/MessageSink.h"
#include "tools/forms/HelpDialogStandIn.h"

namespace {

// The line a reader's message ends with ("… on line <n>"); 0 for a message without one.
int LineOf(const QString& message) {
  // Anchored at the end, so a number earlier in the message is not taken for the line.
  static const QRegularExpression line(QStringLiteral(" on line (\\d+)\\.?$"));
  const QRegularExpressionMatch match = line.match(message);
  return match.hasMatch() ? match.captured(1).toInt() : 0;
}

// Where each page's entry of the stored list begins and ends, by line.
struct PageLines {
  int first = 0;
  int last = 0;
};

std::vector<PageLines> PageEntries(const Classes::FormObject& form) {
  std::vector<PageLines> pages;
  for (const Classes::FormObject& child : form.children) {
    if (child.name.compare(helpform::kDocsName, Qt::CaseInsensitive) != 0) continue;
    for (std::size_t p = 0; p < child.properties.size(); ++p) {
      const Classes::FormProperty& list = child.properties[p];
      if (list.name.compare("List", Qt::CaseInsensitive) != 0) continue;
      const int after = p + 1 < child.properties.size() ? child.properties[p + 1].line : INT_MAX;
      const auto& items = list.value.items;
      for (std::size_t i = 0; i < items.size(); ++i)
        pages.push_back({items[i].line, i + 1 < items.size() ? items[i + 1].line - 1 : after - 1});
    }
  }
  return pages;
}

// Serves one Check call: problems gather in a member that is not cleared between calls.
class Checker {
 public:
  Checker(const QString& form, const QString& pages) : form_(form), pages_(pages) {}

  QStringList Check(const QByteArray& text) {
    Classes::FormObject parsed;
    try {
      parsed = Classes::ParseTextForm(text);
    } catch (const Exception& e) {
      AtLine(LineOf(e.Message()), e.Message());
      return problems_;
    }
    // Set before the form is read, because AtLine finds the page by these ranges; a parse error
    // above is reported without a page.
    entries_ = PageEntries(parsed);

    THelpDialogStandIn dialog;
    {
      // The page list shows its errors and reads on; here every one is a problem.
      struct Restore {
        // Puts the former handler back however the block is left; the temporary one captures this
        // Checker and must not outlive it.
        Classes::MessageHandler previous;
        ~Restore() { Classes::SetMessageHandler(std::move(previous)); }
      } restore{Classes::SetMessageHandler(
          [this](const QString& message) { AtLine(LineOf(message), message); })};
      try {
        Classes::ReadComponentRes({QString(), parsed}, &dialog);
      } catch (const Exception& e) {
        AtLine(LineOf(e.Message()), e.Message());
      }
    }
    if (!problems_.isEmpty()) return problems_;

    CheckDialog(dialog);
    // Compared byte for byte, so a form that loads well but is laid out differently from the
    // writer's output is a problem too.
    if (problems_.isEmpty() && Classes::FormatTextForm(dialog.Write()) != text)
      AtLine(0, QStringLiteral("what was read does not write back to the same text"));
    return problems_;
  }

 private:
  void CheckDialog(THelpDialogStandIn& dialog) {
    TDocList* list = dialog.Docs1.DocList();
    if (dialog.Docs1.RichEdit() != &dialog.RichEdit1)
      AtLine(0, QStringLiteral("%1 shows its pages in no view: its RichEdit is not %2")
                    .arg(QLatin1String(helpform::kDocsName), QLatin1String(helpform::kViewName)));
    if (list->Count() != helpform::kPageCount)
      AtLine(0,
             QStringLiteral("%1 pages instead of %2").arg(list->Count()).arg(helpform::kPageCount));
    if (list->SelIndex() != 0) AtLine(0, QStringLiteral("page 0 is not the selected page"));
    // Goes by the actual count, so the pages are checked even when their number is wrong, without
    // running past the list.
    for (int i = 0; i < list->Count(); ++i) {
      QTextDocument document;
      if (const std::optional<RichTextFault> fault =
              LoadRichTextStrictly(document, list->Items(i)->RTFText()))
        problems_ << QStringLiteral("%1%2:%3: %4")
                         .arg(pages_, helpform::PageFileName(i))
                         .arg(fault->line)
                         .arg(fault->what);
    }
  }

  // A problem on a line of the form (0: of the form as a whole), named with the page whose entry
  // holds that line.
  void AtLine(int line, const QString& what) {
    QString where = form_;
    if (line > 0) where += QLatin1Char(':') + QString::number(line);
    for (std::size_t i = 0; i < entries_.size(); ++i)
      if (line >= entries_[i].first && line <= entries_[i].last)
        where += QStringLiteral(": ") + helpform::PageFileName(int(i));
    problems_ << where + QStringLiteral(": ") + what;
  }

  const QString form_;
  const QString pages_;
  std::vector<PageLines> entries_;
  QStringList problems_;
};

}  // namespace

QStringList CheckHelpForm(const QByteArray& text, const QString& form, const QString& pages) {
  return Checker(form, pages).Check(text);
}
