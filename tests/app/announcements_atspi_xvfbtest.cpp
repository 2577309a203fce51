// What a screen reader is told while the pupil plays: every change of a button's state, of the
// status text, the clock, the meter and the lamps, and every verdict, as Qt's accessibility events.
// Qt delivers them only while its accessibility bridge is on, which needs the X server and a D-Bus
// session of its own (the test runs under dbus-run-session with the bridge forced on).
#include <gtest/gtest.h>
#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QHash>
#include <QProcess>
#include <QTest>

#include "app/Accessibility.h"
#include "app/Unit1.h"
#include "controls/Image.h"
#include "controls/LMDProgress.h"
#include "controls/Label.h"
#include "controls/SpeedButton.h"
#include "dialogs/Unit8.h"
#include "support/ModalCloser.h"
#include "support/TrainerFixture.h"

// Checks which accessibility events the trainer's widgets send while a pupil plays. The fixture
// wakes Qt's accessibility bridge before the base fixture sets up; each test then creates a
// recorder that takes over Qt's process-wide update handler and files the events it knows as text
// lines under the object that sent them. The tests drive the form by clicks and direct handler
// calls, then compare the lines of single widgets. Clearing the recorder between steps lets an
// exact list comparison prove that nothing else was announced.
extern const char* const kXvfbScreen = "1024x768x24";

namespace {

// Asks for the name at the moment of the call, so it needs no event; a widget without an
// accessible interface gives an empty string.
QString Spoken(QWidget* widget) {
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
  return accessible ? accessible->text(QAccessible::Name) : QString();
}

class AnnouncementsTest : public TrainerFixture {
 protected:
  void SetUp() override {
    // The bridge switches itself on once the accessibility bus runs; asking for its address starts
    // it, as a screen reader's start does.
    QProcess bus;
    bus.setStandardOutputFile(QProcess::nullDevice());
    bus.start(QStringLiteral("dbus-send"),
              {QStringLiteral("--session"), QStringLiteral("--dest=org.a11y.Bus"),
               QStringLiteral("--print-reply"), QStringLiteral("/org/a11y/bus"),
               QStringLiteral("org.a11y.Bus.GetAddress")});
    // The result of dbus-send is not examined; a bus that failed to start shows up as the timeout
    // below.
    bus.waitForFinished();
    ASSERT_TRUE(QTest::qWaitFor([] { return QAccessible::isActive(); }, 15000))
        << "Qt's accessibility bridge did not come up (D-Bus session, at-spi2-core)";
    TrainerFixture::SetUp();
  }
};

// What a screen reader would be told: every accessibility event of the program while it lives,
// as "kind object: detail" lines (the object by its accessible name).
class Announcements {
 public:
  Announcements() {
    // Set before the handler is installed, so the first event already finds its recorder; the
    // destructor undoes both in reverse order.
    Current() = this;
    QAccessible::installUpdateHandler(&Announcements::Record);
  }
  ~Announcements() {
    QAccessible::installUpdateHandler(nullptr);
    Current() = nullptr;
  }
  // An object that sent nothing gives an empty list, which is how the tests check for silence.
  QStringList For(QObject* object) const { return heard_.value(object); }
  void Clear() { heard_.clear(); }

 private:
  // Qt's handler is a plain function pointer and carries no object, so the live recorder is
  // reached through this static. It holds one pointer, so only one recorder may live at a time.
  static Announcements*& Current() {
    static Announcements* current = nullptr;
    return current;
  }
  static void Record(QAccessibleEvent* event) {
    QAccessibleInterface* accessible = event->accessibleInterface();
    if (Current() == nullptr || accessible == nullptr) return;
    QString line;
    switch (event->type()) {
      case QAccessible::StateChanged: {
        const auto* change = static_cast<QAccessibleStateChangeEvent*>(event);
        // The event tells only which state bits flipped; the new value is read from the interface
        // below. Flips of other bits alone are dropped, or they would spoil the exact lists.
        if (!change->changedStates().checked) return;
        line =
            accessible->state().checked ? QStringLiteral("checked") : QStringLiteral("unchecked");
        break;
      }
      case QAccessible::NameChanged:
        line = QStringLiteral("name ") + accessible->text(QAccessible::Name);
        break;
      case QAccessible::DescriptionChanged:
        line = QStringLiteral("description ") + accessible->text(QAccessible::Description);
        break;
      case QAccessible::ValueChanged:
        line = QStringLiteral("value ") +
               static_cast<QAccessibleValueChangeEvent*>(event)->value().toString();
        break;
      case QAccessible::TextUpdated:
        line = QStringLiteral("text ") +
               static_cast<QAccessibleTextUpdateEvent*>(event)->textInserted();
        break;
      case QAccessible::Alert:
        // Gives name, description and then the name of each direct child with the Graphic role,
        // joined by '|'. The failed exercise below gives title, message and "Предупреждение" in
        // that order.
        line = QStringLiteral("alert ") + accessible->text(QAccessible::Name) + QLatin1Char('|') +
               accessible->text(QAccessible::Description);
        for (int i = 0; i < accessible->childCount(); ++i)
          if (accessible->child(i)->role() == QAccessible::Graphic)
            line += QLatin1Char('|') + accessible->child(i)->text(QAccessible::Name);
        break;
      default:
        return;
    }
    // The first event of an object creates its list; later lines are appended in order of arrival.
    Current()->heard_[event->object()] << line;
  }

  QHash<QObject*, QStringList> heard_;
};

std::string Lines(const QStringList& lines) {
  return lines.join(QStringLiteral(" / ")).toStdString();
}

TEST_F(AnnouncementsTest, EveryChangeAPupilCausesIsAnnounced) {
  Announcements heard;
  Click(form->SpeedButton5);
  Click(form->SpeedButton2);
  EXPECT_EQ(heard.For(form->SpeedButton5), QStringList{"checked"});
  EXPECT_EQ(heard.For(form->SpeedButton2), QStringList{"checked"});
  EXPECT_EQ(heard.For(form->SpeedButton1), QStringList{"unchecked"}) << "released by the group";

  heard.Clear();
  {
    ModalCloser closer;
    form->LMDMMButton4Click();
  }
  EXPECT_TRUE(heard.For(form->LMDSimpleLabel2).contains("name Построй рисунок по образцу"))
      << Lines(heard.For(form->LMDSimpleLabel2));
  EXPECT_TRUE(heard.For(form->LMDSimpleLabel2).contains("text Построй рисунок по образцу"));
  EXPECT_EQ(heard.For(form->LMDProgress1),
            (QStringList{"value 5",
                         "description задание 1 из 5; 1 — текущее, 2 — не начато, "
                         "3 — не начато, 4 — не начато, 5 — не начато"}));
  EXPECT_TRUE(heard.For(form->SpeedButton1).contains("checked")) << "clearing selects OR";

  heard.Clear();
  form->Timer1Timer();
  EXPECT_EQ(heard.For(form->LMDSimpleLabel1), QStringList{"text 00:01"})
      << "the clock keeps its name and tells its time as text";

  heard.Clear();
  {
    ModalCloser closer;
    form->LMDMMButton3Click();  // the empty picture fails
  }
  // The verdict's name holds its caption and its message, which a screen reader speaks once.
  EXPECT_EQ(heard.For(form->Form8),
            QStringList{"alert Попробуй еще! Рисунок существенно\nотличается от образца.||"
                        "Предупреждение"});
  EXPECT_TRUE(heard.For(form->LMDProgress1)
                  .contains("description задание 1 из 5; 1 — не "
                            "получилось, 2 — не начато, 3 — не начато, "
                            "4 — не начато, 5 — не начато"))
      << Lines(heard.For(form->LMDProgress1));
}

TEST_F(AnnouncementsTest, TheLampsSayWhetherTheyAreLitAndAnnounceItWhenTheyChange) {
  const auto names = [this] {
    return QStringList{Spoken(form->Image6), Spoken(form->Image3), Spoken(form->Image5)};
  };
  // At zero seconds no lamp is lit, so the single timer call below is enough to turn the green one
  // on.
  form->SessionSeconds = 0;
  AnnounceLamps(*form);
  EXPECT_EQ(names(), (QStringList{"Зелёная лампа не горит: общее время до 15 минут",
                                  "Жёлтая лампа не горит: общее время от 15 до 20 минут",
                                  "Красная лампа не горит: общее время больше 20 минут"}));
  Announcements heard;
  form->Timer3Timer();
  EXPECT_EQ(heard.For(form->Image6),
            QStringList{"name Зелёная лампа горит: общее время до 15 минут"});
  EXPECT_TRUE(heard.For(form->Image3).isEmpty());
  // 1300 seconds are 21 minutes 40 seconds, beyond the 1200 at which the yellow range ends.
  form->SessionSeconds = 1300;  // past twenty minutes: the red lamp only
  AnnounceLamps(*form);
  EXPECT_EQ(names(), (QStringList{"Зелёная лампа не горит: общее время до 15 минут",
                                  "Жёлтая лампа не горит: общее время от 15 до 20 минут",
                                  "Красная лампа горит: общее время больше 20 минут"}));
  // Drops what AnnounceLamps has just sent, so the next tick is judged alone.
  heard.Clear();
  form->Timer3Timer();
  EXPECT_TRUE(heard.For(form->Image5).isEmpty()) << "no change, nothing said";
}

}  // namespace
