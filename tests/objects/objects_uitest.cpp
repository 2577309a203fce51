// The program's forms are widgets: the slots they inherit from the toolkit are no handlers that
// stored data may name, while the form's own published handlers are.
#include <gtest/gtest.h>
#include <QWidget>

#include "objects/Component.h"
#include "objects/Exceptions.h"
#include "objects/Filer.h"
#include "objects/PublishedMethods.h"

namespace {

class TWidgetForm : public QWidget, public TCustomForm {
  Q_OBJECT
  Q_INTERFACES(TCustomForm)

 public Q_SLOTS:
  void Docs1Change(QObject*) {}
};

class THandlerHolder : public TComponent {
  Q_OBJECT
  Q_PROPERTY(TMethod OnChange READ OnChange WRITE SetOnChange)

 public:
  using TComponent::TComponent;
  TMethod OnChange() const { return on_change_; }
  void SetOnChange(TMethod method) { on_change_ = method; }

 private:
  TMethod on_change_;
};

TEST(StoredHandlers, AWidgetFormsToolkitSlotsAreNoneOfItsHandlers) {
  TWidgetForm form;
  struct Case {
    const char* handler;
    bool read;
  } cases[] = {
      {"Docs1Change", true}, {"docs1change", true}, {"close", false},       {"hide", false},
      {"show", false},       {"setFocus", false},   {"deleteLater", false}, {"update", false},
  };
  for (const Case& c : cases) {
    THandlerHolder holder(&form);
    const QByteArray text =
        QByteArray("object THandlerHolder\n\n  OnChange = ") + c.handler + "\nend";
    try {
      Classes::ReadComponentRes(Classes::ObjectTextToResource(text), &holder);
      EXPECT_TRUE(c.read) << c.handler << ": read as a handler";
      EXPECT_EQ(holder.OnChange().Data, c.read ? &form : nullptr) << c.handler;
    } catch (const EReadError& e) {
      EXPECT_FALSE(c.read) << c.handler << ": " << e.Message().toStdString();
      EXPECT_EQ(e.Message(), QStringLiteral("Invalid property value on line 3")) << c.handler;
    }
    EXPECT_FALSE(Classes::IsLoading(&holder)) << c.handler;
  }
}

}  // namespace

#include "objects_uitest.moc"
