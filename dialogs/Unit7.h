#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

#include "dialogs/DialogForm.h"
#include "docs/component/LiveDemo.h"
#include "objects/Component.h"

class QTextEdit;
class TDocs;
class TLMDImageList;
class TLMDMMButton;

// The help-page dialog: one of the three stored help pages in a read-only rich-text view and an
// "ОК" button. Made once; its stored form in the trainer's language (FormResource) gives the
// caption and Docs1's pages, then selects page 0 and binds RichEdit1, so the view shows page 0
// from the start.
//
// Enter closes the dialog as in the hint and message dialogs: the read-only view, which has the
// focus, leaves the key to the dialog. Escape and the close box close it too. A page with a
// demonstration (its MacroDemo) also offers "Показать" beside "ОК". The arrows move a caret
// through the page, so a screen reader reads it line by line; the page's whole text is the
// dialog's description, which a screen reader reads as the dialog opens.
class TForm7 : public TClosingDialogForm, public TCustomForm {
  Q_OBJECT
  Q_INTERFACES(TCustomForm)
  Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)

 public:
  // `faces` is the main window's face list (list 0: raised and pressed 150 x 40 faces); it must
  // outlive the dialog. Raises EReadError when the stored form cannot be read.
  explicit TForm7(const TLMDImageList* faces, QWidget* parent = nullptr);

  QTextEdit* RichEdit1;
  TLMDMMButton* LMDMMButton1;  // ОК
  TLMDMMButton* LMDMMButton2;  // Показать: shown only for a page with a demonstration
  TDocs* Docs1;

  QString Caption() const { return windowTitle(); }
  void SetCaption(const QString& caption) { setWindowTitle(caption); }

  // What each caller does: sets the caption, selects the page (a different page is shown from
  // its beginning, the same page keeps its place) and shows the dialog modally until it closes.
  // When the page has a demonstration and `offer_demonstration` is set, "Показать" stands beside
  // "ОК", the two centred together; pressing it closes the dialog, and the demonstration plays
  // once the caller has returned to the message loop.
  void ShowPage(const QString& caption, int index, bool offer_demonstration = true);

  // Click of "Показать": closes the dialog and asks for the page's demonstration.
  void LMDMMButton2Click();
  // Plays the selected page's demonstration on the live main window (a click or key of the
  // person stops it); an error of its steps is shown as a message.
  void ShowDemonstration();
  // What a demonstration borrows of the main window and gives back when it is over (the main
  // window's working area and selections); without it, the demonstration's picture stays.
  TDemoBorrow DemonstrationBorrow;

  // The stored form as text, as the dialog is now: its caption and Docs1.
  QByteArray WriteFormText();

  // The stored form with the Russian pages; the other languages' beside it, in a folder each.
  static constexpr const char* kFormResource = ":/resources/forms/Unit7.txt";
  // The stored form with the pages of `language`, or the Russian one when it has none.
  static QString FormResource(const QString& language);

 protected:
  // The view takes the focus each time the dialog opens.
  void showEvent(QShowEvent* event) override;

 private:
  bool demonstration_asked_ = false;
};

// Makes the help dialogs made from now on read `text` as their stored form instead of the embedded
// one (tests of a form that fails to read); std::nullopt returns to the embedded form.
void SetHelpFormOverride(std::optional<QByteArray> text);
