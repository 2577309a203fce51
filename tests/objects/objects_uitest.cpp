// The program's forms are widgets: the slots they inherit from the toolkit are no handlers that
// stored data may name, while the form's own published handlers are.
#include <gtest/gtest.h>
#include <QWidget>

#include "objects/Component.h"
#include "objects/Exceptions.h"
#include "objects/Filer.h"
#include "objects/PublishedMethods.h"

namespace {

// A form on a real QWidget, so its meta-object also holds the toolkit's slots and properties next
// to the few declared here. Caption is kept in the window title; Shown is marked STORED false to
// stand for a property that exists but must not be read.
class TWidgetForm : public QWidget, public TCustomForm {
  Q_OBJECT
  Q_INTERFACES(TCustomForm)
  Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)
  Q_PROPERTY(int Shown READ Shown WRITE SetShown STORED false)

 public:
  QString Caption() const { return windowTitle(); }
  void SetCaption(const QString& caption) { setWindowTitle(caption); }
  int Shown() const { return shown_; }
  void SetShown(int shown) { shown_ = shown; }

 public Q_SLOTS:
  void Docs1Change(QObject*) {}

 private:
  int shown_ = 0;
};

// Holds a single handler property, so a failed read can have no other cause than the handler's
// name.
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
    // Both spellings of Docs1Change are accepted because handler names ignore case. The other
    // names are real slots of QWidget or QObject, so a plain search for slots would find them.
    const char* handler;
    bool read;
  } cases[] = {
      {"Docs1Change", true}, {"docs1change", true}, {"close", false},       {"hide", false},
      {"show", false},       {"setFocus", false},   {"deleteLater", false}, {"update", false},
  };
  for (const Case& c : cases) {
    // A new holder for each case keeps a handler read earlier from showing up in a later one. Its
    // parent is the form on which the name is looked up.
    THandlerHolder holder(&form);
    const QByteArray text =
        QByteArray("object THandlerHolder\n\n  OnChange = ") + c.handler + "\nend";
    try {
      Classes::ReadComponentRes(Classes::ObjectTextToResource(text), &holder);
      // Reached when nothing was raised, so a name that should be refused fails here.
      EXPECT_TRUE(c.read) << c.handler << ": read as a handler";
      // Data is the object the handler is called on: the form itself, not the holder that stores
      // the reference.
      EXPECT_EQ(holder.OnChange().Data, c.read ? &form : nullptr) << c.handler;
    } catch (const EReadError& e) {
      EXPECT_FALSE(c.read) << c.handler << ": " << e.Message().toStdString();
      EXPECT_EQ(e.Message(), QStringLiteral("Invalid property value on line 3")) << c.handler;
    }
    // Checked after both outcomes, since a refused handler must not leave the holder in its
    // loading state.
    EXPECT_FALSE(Classes::IsLoading(&holder)) << c.handler;
  }
}

// A widget form's stored description holds what its own class declares as stored, nothing of the
// toolkit's widget: every other property is one the class does not have.
TEST(StoredProperties, AWidgetFormReadsOnlyThePropertiesItsOwnClassStores) {
  const struct {
    const char* property;
    // Each message repeats the name as the text spells it, so StyleSheet and styleSheet give
    // different messages.
    const char* error;  // empty: read
  } cases[] = {
      {"Caption = 'Help'", ""},
      {"caption = 'Help'", ""},
      {"Shown = 3", "Property Shown does not exist on line 3"},
      {"StyleSheet = 'QWidget { background: url(/etc/passwd) }'",
       "Property StyleSheet does not exist on line 3"},
      {"styleSheet = 'QWidget { background: url(/etc/passwd) }'",
       "Property styleSheet does not exist on line 3"},
      {"ToolTip = 'tip'", "Property ToolTip does not exist on line 3"},
      {"Enabled = False", "Property Enabled does not exist on line 3"},
      {"WindowModality = ApplicationModal", "Property WindowModality does not exist on line 3"},
      {"ObjectName = 'Other'", "Property ObjectName does not exist on line 3"},
  };
  for (const auto& c : cases) {
    // Each case reads into a fresh form, so the checks below compare against a widget's defaults.
    TWidgetForm form;
    const QByteArray text = QByteArray("object TWidgetForm\n\n  ") + c.property + "\nend";
    // Stays empty when nothing is raised, which matches the empty error of the cases that read.
    std::string error;
    try {
      Classes::ReadComponentRes(Classes::ObjectTextToResource(text), &form);
    } catch (const EReadError& e) {
      error = e.Message().toStdString();
    }
    EXPECT_EQ(error, c.error) << c.property;
    // The two Caption cases must set "Help"; after a refused property the caption has to be empty
    // still.
    EXPECT_EQ(form.Caption(), QLatin1String(*c.error ? "" : "Help")) << c.property;
    EXPECT_EQ(form.Shown(), 0) << c.property;
    // These are the defaults of a new widget. They show that a refused property was not applied
    // before the error was raised: "Enabled = False", for example, must leave the form enabled.
    EXPECT_TRUE(form.styleSheet().isEmpty() && form.toolTip().isEmpty() && form.isEnabled() &&
                form.windowModality() == Qt::NonModal && form.objectName().isEmpty())
        << c.property;
  }
}

}  // namespace

#include "objects_uitest.moc"
