#pragma once

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>

#include "docs/DocListHost.h"
#include "objects/Component.h"
#include "objects/TextForm.h"

// The help dialog as the build knows it: the form Form7 (stored as a TForm7 with its Caption),
// its view RichEdit1 and its document component Docs1 (stored as a TDocs with the view it shows
// its pages in, its "List" and "Selected"). It holds what the dialog's stored form holds and
// nothing more, so the build writes that form from one and reads it back into another through the
// program's own readers, with no widgets.
namespace helpform {

inline constexpr int kPageCount = 3;
inline constexpr char kFormName[] = "Form7";
inline constexpr char kFormClass[] = "TForm7";
inline constexpr char kDocsName[] = "Docs1";
inline constexpr char kViewName[] = "RichEdit1";

// The file a page's text comes from in its language's folder: page0.help, page1.help, page2.help.
QString PageFileName(int index);

}  // namespace helpform

// Docs1: a document list stored under the document component's class, with its view.
class THelpDocsStandIn : public TDocListHost {
  Q_OBJECT
  Q_CLASSINFO("StreamClass", "TDocs")
  Q_PROPERTY(QObject* RichEdit READ RichEdit WRITE SetRichEdit)

 public:
  using TDocListHost::TDocListHost;
  QObject* RichEdit() const { return view_; }
  void SetRichEdit(QObject* view) { view_ = view; }

 private:
  QPointer<QObject> view_;
};

// Form7, owning RichEdit1 and Docs1.
class THelpDialogStandIn : public QObject, public TCustomForm {
  Q_OBJECT
  Q_INTERFACES(TCustomForm)
  Q_CLASSINFO("StreamClass", "TForm7")
  Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)

 public:
  THelpDialogStandIn();

  QString Caption() const { return caption_; }
  void SetCaption(const QString& caption) { caption_ = caption; }

  QObject RichEdit1;
  THelpDocsStandIn Docs1{this};

  // The stored form: the caption, then Docs1 with its pages.
  Classes::FormObject Write();

 private:
  QString caption_;
};
