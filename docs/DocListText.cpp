// The text form of a document list: the list copied into a bare host component, written as a
// component resource and turned into text; read back the other way.
#include <QBuffer>

#include "docs/DocListHost.h"
#include "objects/Filer.h"

TDocListHost::TDocListHost(QObject* form) : TComponent(nullptr) {
  if (form && !Classes::IsForm(form)) Classes::RaiseInvalidCast();
  form_ = form;
  // The list is handed this host as its owner, so its owner calls, GetOwnerForm included, end at
  // the form_ set just above.
  list_ = std::make_unique<TDocList>(this);
}

// Deleting the list reports each page to its owner, so the list goes while the host's other
// members still stand.
TDocListHost::~TDocListHost() { list_.reset(); }

void TDocListHost::DefineProperties(TFiler& filer) {
  TComponent::DefineProperties(filer);
  DefineDocListProperties(
      filer, list_.get(), [this] { return SelIndex(); }, [this](int index) { SetSelIndex(index); });
}

QString TDocList::ResourceName() const {
  IDocListOwner* docs = OwnerDocs();
  return docs ? docs->GetSelf()->objectName() + QStringLiteral("_Res") : QStringLiteral("Docs");
}

void TDocList::WriteText(QIODevice& stream) { stream.write(WriteText()); }

QByteArray TDocList::WriteText() {
  TDocListHost host(GetOwnerForm());
  // This fills the host's pages and its selection; the host's SelIndex then supplies the stored
  // "Selected".
  AssignTo(host.DocList());
  return Classes::ObjectResourceToText(Classes::WriteComponentRes(ResourceName(), &host));
}

void TDocList::ReadText(QIODevice& stream) { ReadText(stream.readAll()); }

void TDocList::ReadText(const QByteArray& text) {
  std::unique_ptr<TDocListHost> host;
  try {
    host = std::make_unique<TDocListHost>(GetOwnerForm());
  } catch (const Exception&) {
    throw EDocList(QStringLiteral("Could not create an internal TDocs component."));
  }
  // The parse stands outside both try blocks, so a parser error reaches the caller under its own
  // class. This list is replaced only by the last step, so an exception leaves its pages as they
  // were. An error that ReadList handles itself does not stop the method: the pages built up to
  // then replace this list's.
  const Classes::TComponentResource resource = Classes::ObjectTextToResource(text);
  try {
    Classes::ReadComponentRes(resource, host.get());
  } catch (const Exception&) {
    throw EDocList(QStringLiteral("Could not read internal TDocs component from stream."));
  }
  Assign(host->DocList());
}

TStringList* TDocList::Lines() {
  const QString text = QString::fromUtf8(WriteText());
  // The handler is off while the buffer is filled, or SetText would make the list read itself back
  // from its own text.
  lines_.OnChange = nullptr;
  lines_.SetText(text);
  lines_.OnChange = [this] { SetLines(&lines_); };
  return &lines_;
}

void TDocList::SetLines(const TStringList* value) {
  ReadText((value ? value->Text() : QString()).toUtf8());
}
