/*
 * Builds a help dialog without widgets, naming its view and document list and registering both as
 * its components, and turns its present state into a form object.
 */
#include "tools/forms/HelpDialogStandIn.h"

#include "objects/Filer.h"

namespace helpform {

QString PageFileName(int index) { return QStringLiteral("page%1.help").arg(index); }

}  // namespace helpform

THelpDialogStandIn::THelpDialogStandIn() {
  setObjectName(QLatin1String(helpform::kFormName));
  RichEdit1.setObjectName(QLatin1String(helpform::kViewName));
  Classes::InsertComponent(this, &RichEdit1);
  Docs1.SetName(QLatin1String(helpform::kDocsName));
  Classes::InsertComponent(this, &Docs1);
}

Classes::FormObject THelpDialogStandIn::Write() {
  Classes::FormObject form;
  form.name = objectName().toUtf8();
  form.class_name = Classes::StreamClassName(this).toUtf8();
  TWriter caption(this);
  caption.WriteString(caption_.toUtf8());
  form.properties.push_back({"Caption", std::move(*caption.Value()), 0});
  // Docs1 is the only child written; RichEdit1 belongs to the dialog but gets no entry of its own
  // in the form.
  form.children.push_back(Classes::WriteComponentRes(Docs1.Name(), &Docs1).object);
  return form;
}
